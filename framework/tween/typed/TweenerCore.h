#pragma once
// TweenerCore: a part of the typed tweeners (see TweenerCore: each update hands the eased factor to the value plugin of its type).

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/tween/components/KeshTweener.h"
#include "framework/tween/typed/Color2.h"
#include "framework/tween/typed/IPluginOption.h"
#include "framework/tween/typed/TweenClassType.h"
#include "framework/tween/typed/TweenPlugin.h"

namespace kesh::KeshGame::Tween {

template <class T>
using DOSetter = std::function<void(T)>;

template <class T1, class T2, class T3, class TPlugOptions>
class TweenerCore : public KeshTweener {
public:
    using Plugin = TweenPlugin<T1, T2, T3, TPlugOptions>;

    T1 startValue{};
    T2 endValue{};
    TPlugOptions plugOptions;
    DOSetter<T1> setter;
    TweenClassType tweenClassType = TweenClassType::none;
    Plugin* tweenPlugin = nullptr;

    // A tweener of type T on `go` for the slot, reset, given the duration and enabled; the caller
    // sets the values and setter next. None, with an error, when no T can be added.
    template <class T>
    static T* Begin(GameObject* go, float duration, TweenClassType classType);

protected:
    // A tweener whose caller has not set its setter yet writes nothing (and does not throw).
    void OnUpdate(float factor, bool) override {
        if (tweenPlugin && setter) tweenPlugin->EvaluateAndApply(*this, factor);
    }
    void OnBeKilledHandle() override {
        KeshTweener::OnBeKilledHandle();
        tweenClassType = TweenClassType::none;
    }
};

template <class T1, class T2, class T3, class TPlugOptions>
template <class T>
T* TweenerCore<T1, T2, T3, TPlugOptions>::Begin(GameObject* go, float duration, TweenClassType classType) {
    static_assert(std::is_base_of_v<TweenerCore, T>);
    // A tweener whose destruction is pending would vanish with the new tween at the end of the frame.
    T* tween = go ? go->GetComponent<T>() : nullptr;
    if (tween && (!tween->IsRecycleable() || tween->IsDestroyPending())) {
        tween = nullptr;
    } else if (tween && tween->tweenClassType != classType) {
        tween = nullptr;
        for (T* candidate : go->GetComponents<T>()) {
            if (candidate->tweenClassType == classType && !candidate->IsDestroyPending()) {
                tween = candidate;
                break;
            }
        }
    }
    if (!tween) {
        tween = go ? dynamic_cast<T*>(go->AddComponent(T::StaticType())) : nullptr;
        if (!tween) {
            LogAddFailure(T::StaticType(), go);
            return nullptr;
        }
    }
    tween->tweenClassType = classType;
    tween->SetEnabled(false);
    tween->ResetValue();
    tween->duration = duration;
    tween->SetEnabled(true);
    return tween;
}

// The typed tweeners, one per value type; each starts with the shared plugin of its type.
#define KESH_TYPED_TWEENER(Name, T1, T2, Options, PluginType)                          \
    using Name##Core = TweenerCore<T1, T2, T1, Options>;                               \
    class Name : public Name##Core {                                                   \
        KESH_OBJECT(Name, Name##Core)                                                  \
    public:                                                                            \
        using SharedPlugin = PluginType;                                               \
        Name() { tweenPlugin = &PluginType::Shared(); }                                \
        static Name* Begin(GameObject* go, float duration, TweenClassType classType) { \
            return Name##Core::Begin<Name>(go, duration, classType);                   \
        }                                                                              \
    };
KESH_TYPED_TWEENER(FloatTweener, float, float, FloatOption, FloatPlugin)
KESH_TYPED_TWEENER(IntTweener, int, int, IntOption, IntPlugin)
KESH_TYPED_TWEENER(DoubleTweener, double, double, NoOption, DoublePlugin)
KESH_TYPED_TWEENER(Vector2Tweener, Vector2, Vector2, VectorOption, Vector2Plugin)
KESH_TYPED_TWEENER(Vector3Tweener, Vector3, Vector3, VectorOption, Vecotr3Plugin)
KESH_TYPED_TWEENER(Vector4Tweener, Vector4, Vector4, VectorOption, Vector4Plugin)
KESH_TYPED_TWEENER(ColorTweener, Color, Color, ColorOption, ColorPlugin)
KESH_TYPED_TWEENER(Color2Tweener, Color2, Color2, ColorOption, Color2Plugin)
KESH_TYPED_TWEENER(QuaternionTweener, Quaternion, Quaternion, QuaternionOption, QuaternionPlugin)
KESH_TYPED_TWEENER(RectTweener, Rect, Rect, RectOption, RectPlugin)
KESH_TYPED_TWEENER(Vector3ArrayTweener, Vector3, std::vector<Vector3>, Vector3ArrayOption, Vecotr3ArrayPlugin)
KESH_TYPED_TWEENER(BezierTweener, Vector3, Vector3, BezierOption, BezierPlugin)
#undef KESH_TYPED_TWEENER

}  // namespace kesh::KeshGame::Tween
