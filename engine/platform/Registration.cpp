// Registration of the engine_platform library: its engine modules.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"

namespace kesh {

// Defined beside the code they start.
void RegisterHttpModule();
void RegisterPreferencesModule();

void RegisterEnginePlatformTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_platform")) return;
    RegisterHttpModule();
    RegisterPreferencesModule();
}

}  // namespace kesh
