/*
 * Stores one configured integer under a configured key in the global save data, then runs over
 * within the same call.
 */
#include "game/world/machines/actions/GlobalDataSetAction.h"

#include "framework/data/SaveDataManager.h"

namespace kesh::world {

void GlobalDataSetAction::RunningLogic() {
    InvokeBound();
    Keshgame::SaveDataManager::Global().SetInt(id, value);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::GlobalDataSetAction) { KESH_FIELDS(GlobalDataSetAction, id, value); }
