#pragma once
// ScrollAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class ScrollAction : public BaseAction {
    KESH_OBJECT(ScrollAction, BaseAction)
public:
    bool canAutoDown = false;
    void RunningLogic() override;
};

}  // namespace kesh::world
