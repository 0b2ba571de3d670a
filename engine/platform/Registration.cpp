// Registration of the engine_platform library: its engine modules and run state.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SystemInfo.h"

namespace kesh {

// Defined beside the code they start.
void RegisterHttpModule();
void RegisterPreferencesModule();

void RegisterEnginePlatformTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_platform")) return;
    RunState::Register<FileSystem::RunData>();
    RunState::Register<QualitySettings::RunData>();
    RegisterHttpModule();
    RegisterPreferencesModule();
}

}  // namespace kesh
