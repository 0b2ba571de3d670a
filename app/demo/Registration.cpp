// Registration of the game program's own library: its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "app/demo/DemoTour.h"
#include "app/demo/GroupsDemo.h"
#include "app/demo/SaveStoreDemo.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

void RegisterAppTypes() {
    if (!TypeRegistry::Get().BeginLibrary("app")) return;
    RegisterType<kesh::demo::DemoTour>();
    RegisterType<kesh::demo::GroupsDemo>();
    RegisterType<kesh::demo::SaveStoreDemo>();
}

}  // namespace kesh
