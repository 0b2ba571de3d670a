#pragma once
// Shared start of the component tweens: the tween of that kind on the object, restarted from the
// property's current value towards `to`; a zero duration lands on the end at once, silently.

#include "framework/tween/KeshTweener.h"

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

}  // namespace kesh
