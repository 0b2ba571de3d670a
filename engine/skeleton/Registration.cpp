// Registration of the engine_skeleton library: its types, engine modules and resource loaders.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonMeshRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace kesh {

// Defined beside the code they start.
void RegisterSkeletonLoader();

void RegisterEngineSkeletonTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_skeleton")) return;
    RegisterType<kesh::SkeletonDataAsset>();
    RegisterType<kesh::SkeletonGraphic>();
    RegisterType<kesh::SkeletonMeshRenderer>();
    RegisterType<kesh::WorldSkeleton>();
    RegisterSkeletonLoader();
}

}  // namespace kesh
