/*
 * Passes `canAutoDown` to the level strip service and runs over; without a strip the setting is
 * dropped, not kept for later.
 */
#include "game/world/machines/actions/ScrollAction.h"

#include "game/world/WorldServices.h"

namespace kesh::world {

void ScrollAction::RunningLogic() {
    InvokeBound();
    if (ILevelStrip* strip = WorldServices::Strip()) strip->SetCanAutoDown(canAutoDown);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::ScrollAction) { KESH_FIELDS(ScrollAction, canAutoDown); }
