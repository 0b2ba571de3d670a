// Registration of the game_world library: its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/world/SaveDataStarter.h"
#include "game/world/SetStatusForm.h"
#include "game/world/StatusParam.h"

namespace kesh {

void RegisterGameWorldTypes() {
    if (!TypeRegistry::Get().BeginLibrary("game_world")) return;
    RegisterType<kesh::SetStatusForm>();
    RegisterType<kesh::StatusParam>();
    RegisterType<kesh::StatusArgs>();
    RegisterType<kesh::SaveDataStarter>();
}

}  // namespace kesh
