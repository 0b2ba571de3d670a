/*
 * Writes the configured text to the debug log and runs over in the same call.
 */
#include "game/world/machines/actions/LogAction.h"

#include "engine/core/Debug.h"

namespace kesh::world {

void LogAction::RunningLogic() {
    InvokeBound();
    Debug::Log(logInfo);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::LogAction) { KESH_FIELDS(LogAction, logInfo); }
