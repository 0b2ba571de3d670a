/*
 * Asks the scene tool to unlock years as the flags tell, then runs over, even without a scene
 * tool.
 */
#include "game/world/machines/actions/YearAction.h"

#include "game/world/WorldServices.h"

namespace kesh::world {

void YearAction::RunningLogic() {
    InvokeBound();
    if (ISceneTool* tool = WorldServices::SceneTool()) {
        // The flags are independent, so one run makes up to three calls; with the default flags
        // only `yearId` is unlocked.
        if (unlockNextYear) tool->UnlockNextYear();
        if (unlockLastYear) tool->UnlockLastYear();
        if (unlockYear) tool->UnlockYear(yearId);
    }
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::YearAction) { KESH_FIELDS(YearAction, unlockYear, yearId, unlockNextYear, unlockLastYear); }
