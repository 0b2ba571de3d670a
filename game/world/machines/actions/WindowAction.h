#pragma once
// WindowAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include "framework/core/screens/ScreenName.h"
#include "game/world/machines/BaseAction.h"

namespace kesh::world {

// Closes a window (loading it first when it is not cached).
class WindowAction : public BaseAction {
    KESH_OBJECT(WindowAction, BaseAction)
public:
    ScreenName screenName = ScreenName::None;
    void RunningLogic() override;
};

}  // namespace kesh::world
