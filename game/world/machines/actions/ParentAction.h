#pragma once
// ParentAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <vector>

#include "engine/core/Record.h"
#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class SetPanetSceneObjs : public Record {
    KESH_OBJECT(SetPanetSceneObjs, Record)
public:
    Ptr<Transform> target, parent;
};

class ParentAction : public BaseAction {
    KESH_OBJECT(ParentAction, BaseAction)
public:
    std::vector<SetPanetSceneObjs> setPanetSceneObjs;
    void RunningLogic() override;
};

}  // namespace kesh::world
