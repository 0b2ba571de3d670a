// Registration of the game program's own library: its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "app/demo/AntiAddictionDemo.h"
#include "app/demo/CurtainDemo.h"
#include "app/demo/DemoStart.h"
#include "app/demo/DemoTour.h"
#include "app/demo/EffectsDemo.h"
#include "app/demo/GroupsDemo.h"
#include "app/demo/MotionsDemo.h"
#include "app/demo/NavigationDemo.h"
#include "app/demo/PlayTrackingDemo.h"
#include "app/demo/SaveStoreDemo.h"
#include "app/demo/ScreensDemo.h"
#include "app/demo/StateMachineDemo.h"
#include "app/demo/TextEffectsDemo.h"
#include "app/demo/TypedTweenDemo.h"
#include "app/demo/WorldDemo.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

// Makes this library's components known to the type registry, one RegisterType call per type. The
// includes above are needed because each call names a complete type.
void RegisterAppTypes() {
    // BeginLibrary decides whether the list runs: on false the function returns before the first
    // type, so "app" is registered as a whole or not at all by a call.
    if (!TypeRegistry::Get().BeginLibrary("app")) return;
    RegisterType<kesh::demo::DemoTour>();
    RegisterType<kesh::demo::GroupsDemo>();
    RegisterType<kesh::demo::SaveStoreDemo>();
    RegisterType<kesh::demo::DemoStart>();
    RegisterType<kesh::demo::AntiAddictionDemo>();
    RegisterType<kesh::demo::TypedTweenDemo>();
    RegisterType<kesh::demo::WorldDemo>();
    RegisterType<kesh::demo::ScreensDemo>();
    RegisterType<kesh::demo::MotionsDemo>();
    // One header declares both navigation types, yet each needs its own line, because a call
    // registers just the type it names.
    RegisterType<kesh::demo::NavigationDemoItem>();
    RegisterType<kesh::demo::NavigationDemo>();
    RegisterType<kesh::demo::EffectsDemo>();
    RegisterType<kesh::demo::StateMachineDemo>();
    RegisterType<kesh::demo::CurtainDemo>();
    RegisterType<kesh::demo::TextEffectsDemo>();
    RegisterType<kesh::demo::PlayTrackingDemo>();
}

}  // namespace kesh
