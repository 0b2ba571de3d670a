#pragma once
// Shared parts of the component tweens: the start (the tween of that kind on the object, restarted
// from the property's current value towards `to`; a zero duration lands on the end at once,
// silently) and ValueTween, the ends and steps every tween of one property repeats.

#include "framework/tween/components/KeshTweener.h"

namespace kesh {

// Lands on the end at once and rests, without running the finished callbacks.
inline void FinishAtOnce(KeshTweener& tween) {
    tween.Sample(1, true);
    tween.SetEnabled(false);
}

template <class T, class V>
T* BeginValueTween(GameObject* go, float duration, const V& to) {
    T* comp = KeshTweener::Begin<T>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = to;
    if (duration <= 0) FinishAtOnce(*comp);
    return comp;
}

// Free interpolation: overshoots with the ease.
template <class V>
V FreeLerp(const V& from, const V& to, float factor) {
    return from * (1 - factor) + to * factor;
}
// Clamped interpolation: never passes its ends.
template <class V>
V ClampedLerp(const V& from, const V& to, float factor) {
    return from + (to - from) * Mathf::Clamp01(factor);
}

enum class TweenLerp { Free, Clamped };

// A tween of one property of type V between `from` and `to`. `Self` reads and writes the property
// through value() and SetValue(V); with TweenLerp::Clamped a step never passes the ends. `Base` is
// KeshTweener or a registered tweener type below it.
template <class Self, class V, TweenLerp lerp = TweenLerp::Free, class Base = KeshTweener>
class ValueTween : public Base {
public:
    V from;
    V to;

    explicit ValueTween(V rest = V{}) : from(rest), to(rest) {}
    ValueTween(V start, V end) : from(start), to(end) {}

    void SetStartToCurrentValue() override { from = self().value(); }
    void SetEndToCurrentValue() override { to = self().value(); }
    void SetCurrentValueToStart() { self().SetValue(from); }
    void SetCurrentValueToEnd() { self().SetValue(to); }

    static Self* Begin(GameObject* go, float duration, const V& end) { return BeginValueTween<Self>(go, duration, end); }

protected:
    void OnUpdate(float factor, bool) override {
        if constexpr (lerp == TweenLerp::Clamped)
            self().SetValue(ClampedLerp(from, to, factor));
        else
            self().SetValue(FreeLerp(from, to, factor));
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// Registers a value tween's two ends and the two calls that put the property on them.
template <class T>
void DescribeValueTween(TypeBuilder<T>& t) {
    KESH_FIELDS(T, from, to);
    t.Method("SetCurrentValueToStart", &T::SetCurrentValueToStart).Method("SetCurrentValueToEnd", &T::SetCurrentValueToEnd);
}

}  // namespace kesh
