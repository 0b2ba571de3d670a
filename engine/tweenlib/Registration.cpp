// Registration of the engine_tweenlib library: its types, engine modules.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tweenlib/Tween.h"
#include "engine/tweenlib/TweenPlayer.h"

namespace kesh {

// Defined beside the code they start.
namespace tweenlib {
void RegisterTweenlibModule();
}

void RegisterEngineTweenlibTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_tweenlib")) return;
    RegisterType<kesh::tweenlib::TweenPlayer>();
    RunState::Register<kesh::tweenlib::Tweens::RunData>();
    tweenlib::RegisterTweenlibModule();
}

}  // namespace kesh
