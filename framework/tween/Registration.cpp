// Registration of the framework_tween library: its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "framework/tween/motions/BaseMotion.h"
#include "framework/tween/motions/BaseTweenMotion.h"
#include "framework/tween/components/KeshPlayTween.h"
#include "framework/tween/KeshTweenSetting.h"
#include "framework/tween/components/KeshTweener.h"
#include "framework/tween/motions/SimpleMotion.h"
#include "framework/tween/components/SpringPosition.h"
#include "framework/tween/components/TweenAlpha.h"
#include "framework/tween/components/TweenBezier.h"
#include "framework/tween/components/TweenColor.h"
#include "framework/tween/components/TweenCurveText.h"
#include "framework/tween/components/TweenFOV.h"
#include "framework/tween/components/TweenField.h"
#include "framework/tween/components/TweenFill.h"
#include "framework/tween/components/TweenMaterialFloat.h"
#include "framework/tween/components/TweenPosition.h"
#include "framework/tween/components/TweenRotation.h"
#include "framework/tween/components/TweenScale.h"
#include "framework/tween/components/TweenScrollbar.h"
#include "framework/tween/components/TweenSize.h"
#include "framework/tween/components/TweenTransform.h"
#include "framework/tween/components/TweenVolume.h"
#include "framework/tween/shortcuts/BaseTweenerParam.h"
#include "framework/tween/typed/TweenerCore.h"

namespace kesh {

// Defined beside the code they start.
namespace KeshGame::Tween {
// The only function called here that has no header of its own. It is declared by hand in
// kesh::KeshGame::Tween, so the definition must keep this namespace and signature, or the call
// below fails at link time.
void RegisterDarkModalFader();
}

// Runs in three steps behind one guard: the fader hook, then the per-run data blocks, then the
// list of reflected types. The lists are kept by hand, so adding, renaming or removing a type in
// the library means editing them too.
void RegisterFrameworkTweenTypes() {
    // A false result leaves before any line below has run, so the fader, the run data and the
    // types are registered together or not at all. Keep new registrations after this check.
    if (!TypeRegistry::Get().BeginLibrary("framework_tween")) return;
    KeshGame::Tween::RegisterDarkModalFader();
    // RunData is a nested type of each of these four classes and goes to RunState, separately from
    // the owning class, which is registered by RegisterType or not at all. A class that gains its
    // own RunData needs a line here as well as its type line.
    RunState::Register<KeshTweenSetting::RunData>();
    RunState::Register<BaseTweenMotion::RunData>();
    RunState::Register<KeshPlayTween::RunData>();
    RunState::Register<SpringPosition::RunData>();
    // The type itself is the template argument, so its declaration must come from one of the
    // headers above. Several types, such as TweenOrthoSize, TweenValue and TextCurveEffect, have
    // no header named after them in that list, so check what a header declares before dropping its
    // include.
    RegisterType<kesh::KeshPlayTween>();
    RegisterType<kesh::KeshTweenSetting>();
    RegisterType<kesh::KeshTweener>();
    RegisterType<kesh::SpringPosition>();
    RegisterType<kesh::TweenAlpha>();
    RegisterType<kesh::TweenBezier>();
    RegisterType<kesh::TweenColor>();
    RegisterType<kesh::TweenCurveText>();
    RegisterType<kesh::TweenFOV>();
    RegisterType<kesh::TweenOrthoSize>();
    RegisterType<kesh::TweenField>();
    RegisterType<kesh::TweenValue>();
    RegisterType<kesh::TweenFill>();
    RegisterType<kesh::TweenMaterialFloat>();
    RegisterType<kesh::TweenPosition>();
    RegisterType<kesh::TweenRotation>();
    RegisterType<kesh::TweenScale>();
    RegisterType<kesh::TweenScrollbar>();
    RegisterType<kesh::TweenScrollbarSize>();
    RegisterType<kesh::RectTweenBase>();
    RegisterType<kesh::TweenSize>();
    RegisterType<kesh::TweenWidth>();
    RegisterType<kesh::TweenHeight>();
    RegisterType<kesh::TweenTransform>();
    RegisterType<kesh::TweenVolume>();
    // The twelve typed tweeners live in the nested KeshGame::Tween namespace, so they need the
    // longer qualification that the components above do without.
    RegisterType<kesh::KeshGame::Tween::FloatTweener>();
    RegisterType<kesh::KeshGame::Tween::IntTweener>();
    RegisterType<kesh::KeshGame::Tween::DoubleTweener>();
    RegisterType<kesh::KeshGame::Tween::Vector2Tweener>();
    RegisterType<kesh::KeshGame::Tween::Vector3Tweener>();
    RegisterType<kesh::KeshGame::Tween::Vector4Tweener>();
    RegisterType<kesh::KeshGame::Tween::ColorTweener>();
    RegisterType<kesh::KeshGame::Tween::Color2Tweener>();
    RegisterType<kesh::KeshGame::Tween::QuaternionTweener>();
    RegisterType<kesh::KeshGame::Tween::RectTweener>();
    RegisterType<kesh::KeshGame::Tween::Vector3ArrayTweener>();
    RegisterType<kesh::KeshGame::Tween::BezierTweener>();
    RegisterType<kesh::TextCurveEffect>();
    RegisterType<kesh::BaseMotion>();
    RegisterType<kesh::SimpleMotion>();
    RegisterType<kesh::AlphaMoveMotion>();
    RegisterType<kesh::FadeMotion>();
    RegisterType<kesh::FallMotion>();
    RegisterType<kesh::JumpMotion>();
    RegisterType<kesh::PopupMotion>();
    RegisterType<kesh::PositionMotion>();
    RegisterType<kesh::PullMotion>();
    RegisterType<kesh::ScaleMotion>();
    RegisterType<kesh::BaseTweenMotion>();
    RegisterType<kesh::TweensMotion>();
    RegisterType<kesh::PlayTweensMotion>();
    // Parameter types are listed for four value kinds only, float, Vector3, color and rect, plus
    // their base, so this list is not meant to match the twelve tweeners one for one.
    RegisterType<kesh::KeshGame::Tween::BaseTweenerParam>();
    RegisterType<kesh::KeshGame::Tween::FloatTweenParam>();
    RegisterType<kesh::KeshGame::Tween::Vector3TweenParam>();
    RegisterType<kesh::KeshGame::Tween::ColorTweenParam>();
    RegisterType<kesh::KeshGame::Tween::RectTweenParam>();
}

}  // namespace kesh
