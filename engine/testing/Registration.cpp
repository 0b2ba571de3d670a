// Registration of the engine_testing library: the tooling's types and the script player's module.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "engine/testing/CallCounter.h"
#include "engine/testing/SceneSequence.h"

namespace kesh {

// Defined beside the code it starts.
void RegisterScriptModule();

void RegisterEngineTestingTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_testing")) return;
    RegisterType<kesh::CallCounter>();
    RegisterType<kesh::SceneSequence>();
    RegisterScriptModule();
}

}  // namespace kesh
