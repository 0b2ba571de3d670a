// Registration of the kits_service library: its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"

namespace kesh {

void RegisterKitsServiceTypes() {
    if (!TypeRegistry::Get().BeginLibrary("kits_service")) return;
}

}  // namespace kesh
