#pragma once
// AlphaFadeAction: an action or fade on what a room shows and sounds like (see BaseAction).

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class AlphaSceneObj : public Record {
    KESH_OBJECT(AlphaSceneObj, Record)
public:
    Ptr<GameObject> sceneObject;
    float alpha = 1;
};

// Sets the alpha of every display part of its objects at once.
class AlphaFadeAction : public BaseAction {
    KESH_OBJECT(AlphaFadeAction, BaseAction)
public:
    std::vector<AlphaSceneObj> alphaSceneObjs;
    void RunningLogic() override;
};

}  // namespace kesh::world
