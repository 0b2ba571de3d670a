#pragma once
// TweenScrollbar: eases the value of its own scrollbar towards `toValue` (each update closes a
// part of the remaining distance). TweenScrollbarSize: tweens the scrollbar's size.

#include "engine/ui/Selectable.h"
#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenScrollbar : public KeshTweener {
    KESH_OBJECT(TweenScrollbar, KeshTweener)
public:
    float toValue = 0;
    Ptr<Scrollbar> mScrollbar;

    void OnAwake() override { mScrollbar = Ptr<Scrollbar>(gameObject()->GetComponent<Scrollbar>()); }

protected:
    void OnUpdate(float factor, bool) override {
        if (!mScrollbar) return;
        float current = mScrollbar->value();
        mScrollbar->SetValue(current + Mathf::Clamp01(factor) * (toValue - current));
    }
};

class TweenScrollbarSize : public KeshTweener {
    KESH_OBJECT(TweenScrollbarSize, KeshTweener)
public:
    float fromSize = 0;
    float toSize = 0;
    Ptr<Scrollbar> mScrollbar;

    void OnAwake() override { mScrollbar = Ptr<Scrollbar>(gameObject()->GetComponent<Scrollbar>()); }
    void SetStartToCurrentValue() override {
        if (mScrollbar) fromSize = mScrollbar->size();
    }
    void SetEndToCurrentValue() override {
        if (mScrollbar) toSize = mScrollbar->size();
    }

protected:
    void OnUpdate(float factor, bool) override {
        if (mScrollbar) mScrollbar->SetSize(ClampedLerp(fromSize, toSize, factor));
    }
};

}  // namespace kesh
