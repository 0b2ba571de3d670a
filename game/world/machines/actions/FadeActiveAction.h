#pragma once
// FadeActiveAction: an action or fade on what a room shows and sounds like (see BaseAction).

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class FadeObj : public Record {
    KESH_OBJECT(FadeObj, Record)
public:
    Ptr<GameObject> sceneObject;
    bool isActive = false;
};

// Fades its objects in or out over `duration` (through their ObjectActive) and runs over at once.
class FadeActiveAction : public BaseAction {
    KESH_OBJECT(FadeActiveAction, BaseAction)
public:
    float duration = 1;
    std::vector<FadeObj> activeSceneObjs;
    void RunningLogic() override;
};

}  // namespace kesh::world
