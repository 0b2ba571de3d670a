#pragma once
// TweenAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include "game/world/machines/BaseAction.h"

namespace kesh {
class KeshTweener;
}

namespace kesh::world {

// Plays a tweener; waiting until finish, it runs over when the tweener finishes.
class TweenAction : public BaseAction {
    KESH_OBJECT(TweenAction, BaseAction)
public:
    Ptr<KeshTweener> tweener;
    void RunningLogic() override;
};

}  // namespace kesh::world
