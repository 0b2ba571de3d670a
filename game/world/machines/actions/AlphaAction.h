#pragma once
// AlphaAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/machines/BaseAction.h"

namespace kesh::world {

// Keeps a world skeleton invisible: alpha 0 when run and on every frame while enabled.
class AlphaAction : public BaseAction {
    KESH_OBJECT(AlphaAction, BaseAction)
public:
    Ptr<WorldSkeleton> worldSkeleton;
    void RunningLogic() override;
    void Update() override;

private:
    void Hide();
};

}  // namespace kesh::world
