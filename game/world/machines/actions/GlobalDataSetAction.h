#pragma once
// GlobalDataSetAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class GlobalDataSetAction : public BaseAction {
    KESH_OBJECT(GlobalDataSetAction, BaseAction)
public:
    std::string id;
    int value = 0;
    void RunningLogic() override;
};

}  // namespace kesh::world
