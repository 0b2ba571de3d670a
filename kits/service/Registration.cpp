// Registration of the kits_service library: its types and run resets.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "kits/service/ServiceConfig.h"

namespace kesh {

// Defined beside the code they reset.
void RegisterVisitorRun();

void RegisterKitsServiceTypes() {
    if (!TypeRegistry::Get().BeginLibrary("kits_service")) return;
    RegisterType<kesh::ServiceConfig>();
    RegisterType<kesh::ServiceFormatConfig>();
    RegisterVisitorRun();
}

}  // namespace kesh
