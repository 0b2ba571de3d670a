// Registration of the framework_tables library: its nothing yet (it has no types).
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"

namespace kesh {

void RegisterFrameworkTablesTypes() {
    if (!TypeRegistry::Get().BeginLibrary("framework_tables")) return;
}

}  // namespace kesh
