// Registration of the framework_tween library: its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "framework/tween/KeshPlayTween.h"
#include "framework/tween/KeshTweenSetting.h"
#include "framework/tween/KeshTweener.h"
#include "framework/tween/SpringPosition.h"
#include "framework/tween/TweenAlpha.h"
#include "framework/tween/TweenBezier.h"
#include "framework/tween/TweenColor.h"
#include "framework/tween/TweenCurveText.h"
#include "framework/tween/TweenFOV.h"
#include "framework/tween/TweenField.h"
#include "framework/tween/TweenFill.h"
#include "framework/tween/TweenMaterialFloat.h"
#include "framework/tween/TweenPosition.h"
#include "framework/tween/TweenRotation.h"
#include "framework/tween/TweenScale.h"
#include "framework/tween/TweenScrollbar.h"
#include "framework/tween/TweenSize.h"
#include "framework/tween/TweenTransform.h"
#include "framework/tween/TweenVolume.h"
#include "framework/tween/TweenerCore.h"

namespace kesh {

void RegisterFrameworkTweenTypes() {
    if (!TypeRegistry::Get().BeginLibrary("framework_tween")) return;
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
}

}  // namespace kesh
