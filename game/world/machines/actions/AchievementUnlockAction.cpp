/*
 * Unlocks one achievement by id, after the bound callbacks, unless it is unlocked already; with no
 * achievement service bound it just runs over.
 */
#include "game/world/machines/actions/AchievementUnlockAction.h"

#include "game/world/WorldServices.h"

namespace kesh::world {

void AchievementUnlockAction::RunningLogic() {
    InvokeBound();
    if (IAchievements* achievements = WorldServices::Achievements())
        if (!achievements->IsAchievementUnlocked(id)) achievements->UnlockAchievement(id);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::AchievementUnlockAction) { KESH_FIELDS(AchievementUnlockAction, id); }
