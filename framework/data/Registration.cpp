// Registration of the framework_data library: its nothing yet (it has no types).
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"

namespace kesh {

void RegisterFrameworkDataTypes() {
    if (!TypeRegistry::Get().BeginLibrary("framework_data")) return;
}

}  // namespace kesh
