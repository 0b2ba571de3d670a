#pragma once
// MiniGameUnlockMotionAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class MiniGameUnlockMotionAction : public BaseAction {
    KESH_OBJECT(MiniGameUnlockMotionAction, BaseAction)
public:
    std::string propItemId;
    void RunningLogic() override;
};

}  // namespace kesh::world
