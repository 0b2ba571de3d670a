#pragma once
// ClickSoundPlay: a sound component of rooms and UI (see AudioSystem).

#include <string>

#include "game/world/areas/BaseArea.h"

namespace kesh {

// Plays its sound on a click and ignores clicks while it lasts. A sound of no length (an empty
// id) leaves it busy for good.
class ClickSoundPlay : public BaseArea {
    KESH_OBJECT(ClickSoundPlay, BaseArea)
public:
    std::string audioId;
    bool _busy = false;

    void OnClickHandle(PointerEventData& e) override;
    void NotBusy() { _busy = false; }
};

}  // namespace kesh
