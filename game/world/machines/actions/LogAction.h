#pragma once
// LogAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class LogAction : public BaseAction {
    KESH_OBJECT(LogAction, BaseAction)
public:
    std::string logInfo;
    void RunningLogic() override;
};

}  // namespace kesh::world
