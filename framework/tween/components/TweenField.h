#pragma once
// TweenField and TweenValue: tween a plain number with no property behind it. TweenField keeps
// the value and hands it to one callback (free interpolation); TweenValue raises an event with it
// (clamped interpolation).

#include <functional>

#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenField : public ValueTween<TweenField, float> {
    KESH_OBJECT(TweenField, KeshTweener)
public:
    float internalValue = 0;
    std::function<void(float)> fieldCB;

    float value() const { return internalValue; }
    void SetValue(float v) {
        internalValue = v;
        if (fieldCB) fieldCB(v);
    }

    // From the kept value to `tar`, with the callback cleared.
    static TweenField* Begin(GameObject* go, float duration, float tar);
    // The same, then `from` and the callback set (a zero duration lands before the callback is set).
    static TweenField* Begin(GameObject* go, float duration, float tar, std::function<void(float)> callBack, float from);
};

using ValueHandle = Delegate<void(float)>;

class TweenValue : public KeshTweener {
    KESH_OBJECT(TweenValue, KeshTweener)
public:
    float from = 0;
    float to = 1;
    Event<void(float)> OnValueHandle;

    void SetStartToCurrentValue() override {}
    void SetEndToCurrentValue() override {}
    // Raises the event with a given value.
    void UpdateValue(float value) { OnValueHandle.Invoke(value); }

    static TweenValue* Begin(GameObject* go, float duration, float fromValue, float toValue);

protected:
    void OnUpdate(float factor, bool) override { UpdateValue(ClampedLerp(from, to, factor)); }
};

}  // namespace kesh
