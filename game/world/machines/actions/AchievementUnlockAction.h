#pragma once
// AchievementUnlockAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class AchievementUnlockAction : public BaseAction {
    KESH_OBJECT(AchievementUnlockAction, BaseAction)
public:
    std::string id;
    void RunningLogic() override;
};

}  // namespace kesh::world
