#pragma once
// StopBgmAction: an action or fade on what a room shows and sounds like (see BaseAction).

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class StopBgmAction : public BaseAction {
    KESH_OBJECT(StopBgmAction, BaseAction)
public:
    void RunningLogic() override;
};

}  // namespace kesh::world
