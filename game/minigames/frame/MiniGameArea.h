#pragma once
// MiniGameArea: a clickable object of the room that opens the mini-game window of its id, growing
// from the area's target; with useNewAudio it also plays au_open on the click.

#include <string>

#include "game/world/areas/BaseArea.h"

namespace kesh {

class MiniGameArea : public BaseArea {
    KESH_OBJECT(MiniGameArea, BaseArea)
public:
    std::string miniGameID;
    bool playAudio = true;
    bool useNewAudio = false;
    std::string au_open;

    void OnClickHandle(PointerEventData& e) override;
    virtual void ShowMiniGame();
};

}  // namespace kesh
