#pragma once
// ScriptAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class ScriptAction : public BaseAction {
    KESH_OBJECT(ScriptAction, BaseAction)
public:
    Ptr<Behaviour> targetBehaviour;
    bool isActive = false;
    void RunningLogic() override;
};

}  // namespace kesh::world
