/*
 * Posts "OnMiniGameUnlock" with the prop item id on the framework event bus and runs over as soon
 * as the post returns.
 */
#include "game/world/machines/actions/MiniGameUnlockMotionAction.h"

#include "framework/core/events/KeshEventCenter.h"

namespace kesh::world {

void MiniGameUnlockMotionAction::RunningLogic() {
    InvokeBound();
    KeshEventCenter::PostEvent("OnMiniGameUnlock", propItemId);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::MiniGameUnlockMotionAction) { KESH_FIELDS(MiniGameUnlockMotionAction, propItemId); }
