#pragma once
// YearAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class YearAction : public BaseAction {
    KESH_OBJECT(YearAction, BaseAction)
public:
    bool unlockYear = true;
    std::string yearId;
    bool unlockNextYear = false, unlockLastYear = false;
    void RunningLogic() override;
};

}  // namespace kesh::world
