// Registration of the kits_base library: it holds templates only, which each kit registers under
// its own names.

#include "engine/core/TypeRegistry.h"

namespace kesh {

void RegisterKitsBaseTypes() { TypeRegistry::Get().BeginLibrary("kits_base"); }

}  // namespace kesh
