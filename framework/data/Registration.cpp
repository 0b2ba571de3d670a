// Registration of the framework_data library: its per-run state (it has no types).
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "framework/data/FileControll.h"
#include "framework/data/LoginFlow.h"
#include "framework/data/SaveDataForFile.h"
#include "framework/data/SaveDataManager.h"
#include "framework/data/SaveSlotManager.h"
#include "framework/data/SerializeManager.h"

namespace kesh {

void RegisterFrameworkDataTypes() {
    if (!TypeRegistry::Get().BeginLibrary("framework_data")) return;
    RunState::Register<Keshgame::LogUtil::RunData>();
    RunState::Register<Keshgame::SaveDataForFile::RunData>();
    RunState::Register<Keshgame::SaveDataManager::RunData>();
    RunState::Register<Keshgame::SerializeManager::RunData>();
    RunState::Register<Keshgame::SaveSlotManager::RunData>();
    RunState::Register<Keshgame::LoginFlow::RunData>();
}

}  // namespace kesh
