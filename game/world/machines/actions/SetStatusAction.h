#pragma once
// SetStatusAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <vector>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class SetStatusAction : public BaseAction {
    KESH_OBJECT(SetStatusAction, BaseAction)
public:
    std::vector<StatusParam> statusParams;
    void RunningLogic() override;
};

}  // namespace kesh::world
