#pragma once
// PropItemAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class PropItemAction : public BaseAction {
    KESH_OBJECT(PropItemAction, BaseAction)
public:
    std::string propItemId;
    bool isClear = false, isUse = false, addPropItem = false, isShowWindow = false;
    void RunningLogic() override;
};

}  // namespace kesh::world
