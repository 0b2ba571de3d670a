// Registration of the framework_samples library: the sample screens, the grid and the tween bench.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "framework/samples/ExamplePopUpString.h"
#include "framework/samples/ExampleSaveSlot.h"
#include "framework/samples/ExampleScreens.h"
#include "framework/samples/InstanceExample.h"
#include "framework/samples/TweenTest.h"

namespace kesh {

void RegisterFrameworkSamplesTypes() {
    if (!TypeRegistry::Get().BeginLibrary("framework_samples")) return;
    RegisterType<kesh::ExampleMenuView>();
    RegisterType<kesh::ExampleCreditView>();
    RegisterType<kesh::ExampleGameView>();
    RegisterType<kesh::ExampleOptionWindow>();
    RegisterType<kesh::ExampleTestWindow>();
    RegisterType<kesh::ExampleSaveSlot>();
    RegisterType<kesh::ExampleSaveSlotItem>();
    RunState::Register<ExampleSaveSlotItem::RunData>();
    RegisterType<kesh::ShipInstaceList>();
    RegisterType<kesh::InstanceExample>();
    RegisterType<kesh::ShipItemExample>();
    RegisterType<kesh::TweenTest::ShakeParam>();
    RegisterType<kesh::TweenTest::PunchParam>();
    RegisterType<kesh::TweenTest::BezierParam>();
    RegisterType<kesh::TweenTest>();
    RegisterType<kesh::ExampleRichTag>();
    RegisterType<kesh::ExampleOtherData>();
    RegisterType<kesh::ExamplePopUpString>();
}

}  // namespace kesh
