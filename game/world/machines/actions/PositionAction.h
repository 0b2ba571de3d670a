#pragma once
// PositionAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class PositionAction : public BaseAction {
    KESH_OBJECT(PositionAction, BaseAction)
public:
    Ptr<Transform> target, moveTo;
    void RunningLogic() override;
};

}  // namespace kesh::world
