#pragma once
// MGEntrance: a picture in a room that loads its mini-game into the replay scene. It loads once
// for the life of its scene object.

#include <string>

#include "game/world/areas/BaseArea.h"

namespace kesh {

class MGEntrance : public BaseArea {
    KESH_OBJECT(MGEntrance, BaseArea)
public:
    std::string id;
    bool _busy = false;

    void OnClickHandle(PointerEventData&) override { Load(); }
    void Load();
};

}  // namespace kesh
