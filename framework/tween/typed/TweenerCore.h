#pragma once
// TweenerCore: the typed tweener. It holds a start value, an end value, the options of its type
// and a setter; each update hands the eased factor to the value plugin of its type, which works
// out the value and writes it through the setter. Typed tweeners are recycled per value slot
// (TweenClassType) and type; the front end that starts them gives them their tween group.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/tween/components/KeshTweener.h"
#include "framework/tween/typed/TweenClassType.h"

namespace kesh::KeshGame::Tween {

template <class T>
using DOSetter = std::function<void(T)>;

// Options of a value type; Reset restores the defaults.
struct IPluginOption {
    virtual ~IPluginOption() = default;
    virtual void Reset() = 0;
};
struct NoOption final : IPluginOption {
    void Reset() override {}
};
struct FloatOption final : IPluginOption {
    void Reset() override {}
};
struct IntOption final : IPluginOption {
    void Reset() override {}
};
struct VectorOption final : IPluginOption {
    AxisConstraint axisConstraint = AxisConstraint::None;
    bool snapping = false;
    void Reset() override { *this = VectorOption(); }
};
struct Vector3ArrayOption final : IPluginOption {
    AxisConstraint axisConstraint = AxisConstraint::None;
    bool snapping = false;
    // Per-point times filled by punches and shakes; the evaluation gives every point an equal share.
    std::vector<float> durations;
    void Reset() override { *this = Vector3ArrayOption(); }
};
struct ColorOption final : IPluginOption {
    bool alphaOnly = false;
    void Reset() override { *this = ColorOption(); }
};
struct QuaternionOption final : IPluginOption {
    bool quaternionSlerp = false;
    void Reset() override { *this = QuaternionOption(); }
};
struct RectOption final : IPluginOption {
    bool snapping = false;
    void Reset() override { *this = RectOption(); }
};
// Handles of the start and the end point, each relative to its own point.
struct BezierOption final : IPluginOption {
    Vector3 middle1;
    Vector3 middle2;
    void Reset() override { *this = BezierOption(); }
};

// Two colours tweened together (a line's start and end colour).
struct Color2 {
    Color ca = Color::white();
    Color cb = Color::white();
    Color2 operator+(const Color2& o) const { return {ca + o.ca, cb + o.cb}; }
    Color2 operator-(const Color2& o) const { return {ca - o.ca, cb - o.cb}; }
    Color2 operator*(float s) const { return {ca * s, cb * s}; }
    bool operator==(const Color2&) const = default;
};

template <class T1, class T2, class T3, class TPlugOptions>
class TweenerCore;

// Marks the value plugins.
class ITweenPlugin {
public:
    virtual ~ITweenPlugin() = default;
};

// Works out the value at an eased factor and writes it through the tweener's setter. Stateless:
// one instance per type serves every tweener (Shared()).
template <class T1, class T2, class T3, class TPlugOptions>
class TweenPlugin : public ITweenPlugin {
public:
    virtual void EvaluateAndApply(TweenerCore<T1, T2, T3, TPlugOptions>& tweener, float factor) = 0;
};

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

// The plugins, one per value type.
#define KESH_TWEEN_PLUGIN(Name, T1, T2, Options)                                                 \
    class Name final : public TweenPlugin<T1, T2, T1, Options> {                                 \
    public:                                                                                      \
        static Name& Shared() {                                                                  \
            static Name plugin;                                                                  \
            return plugin;                                                                       \
        }                                                                                        \
        void EvaluateAndApply(TweenerCore<T1, T2, T1, Options>& tweener, float factor) override; \
    };
KESH_TWEEN_PLUGIN(FloatPlugin, float, float, FloatOption)
KESH_TWEEN_PLUGIN(IntPlugin, int, int, IntOption)
KESH_TWEEN_PLUGIN(DoublePlugin, double, double, NoOption)
KESH_TWEEN_PLUGIN(Vector2Plugin, Vector2, Vector2, VectorOption)
KESH_TWEEN_PLUGIN(Vecotr3Plugin, Vector3, Vector3, VectorOption)
KESH_TWEEN_PLUGIN(Vector4Plugin, Vector4, Vector4, VectorOption)
KESH_TWEEN_PLUGIN(ColorPlugin, Color, Color, ColorOption)
KESH_TWEEN_PLUGIN(QuaternionPlugin, Quaternion, Quaternion, QuaternionOption)
KESH_TWEEN_PLUGIN(Vecotr3ArrayPlugin, Vector3, std::vector<Vector3>, Vector3ArrayOption)
KESH_TWEEN_PLUGIN(BezierPlugin, Vector3, Vector3, BezierOption)
#undef KESH_TWEEN_PLUGIN

class Color2Plugin final : public TweenPlugin<Color2, Color2, Color2, ColorOption> {
public:
    static Color2Plugin& Shared() {
        static Color2Plugin plugin;
        return plugin;
    }
    static Color2 GetValue(const Color2& from, const Color2& to, float factor, bool alphaOnly);
    void EvaluateAndApply(TweenerCore<Color2, Color2, Color2, ColorOption>& tweener, float factor) override;
};

class RectPlugin final : public TweenPlugin<Rect, Rect, Rect, RectOption> {
public:
    static RectPlugin& Shared() {
        static RectPlugin plugin;
        return plugin;
    }
    static Rect GetValue(const Rect& from, const Rect& to, float factor, bool snapping);
    void EvaluateAndApply(TweenerCore<Rect, Rect, Rect, RectOption>& tweener, float factor) override;
};

// Rounds to the nearest whole number, halves to the even neighbour.
float Snap(float value);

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
