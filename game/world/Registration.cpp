// Registration of the game_play library (game/world, game/progression, game/screens): its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/progression/ChapterLevel.h"
#include "game/progression/Flows.h"
#include "game/progression/GameStart.h"
#include "game/progression/StartScenes.h"
#include "game/world/SaveDataStarter.h"
#include "game/world/SetStatusForm.h"
#include "game/world/StatusParam.h"

namespace kesh {

void RegisterGamePlayTypes() {
    if (!TypeRegistry::Get().BeginLibrary("game_play")) return;
    RegisterType<kesh::SetStatusForm>();
    RegisterType<kesh::StatusParam>();
    RegisterType<kesh::StatusArgs>();
    RegisterType<kesh::SaveDataStarter>();
    RegisterType<kesh::GameStart>();
    RegisterType<kesh::GameFlowSwitch>();
    RegisterType<kesh::Health_Quillane>();
    RegisterType<kesh::Logo_Quillane>();
    RegisterType<kesh::LevelContextController>();
    RegisterType<kesh::LevelPrefabObject>();
    RegisterType<kesh::ChapterLevel>();
    RegisterType<kesh::LevelChangeController>();
}

}  // namespace kesh
