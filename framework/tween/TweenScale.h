/*
 * Reads and writes the local scale through a transform that is looked up on first use and then
 * kept.
 */
#pragma once
// TweenScale: tweens its own transform's local scale (free interpolation).

#include "framework/tween/ComponentTween.h"

namespace kesh {

class TweenScale : public KeshTweener {
    KESH_OBJECT(TweenScale, KeshTweener)
public:
    // Both ends rest at 1, so a tween with unset ends holds normal size.
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};
    Ptr<Transform> mTrans;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    Transform* cachedTransform() {
        if (!mTrans) mTrans = Ptr<Transform>(transform());
        return mTrans.get();
    }
    Vector3 value() { return cachedTransform()->localScale(); }
    void SetValue(Vector3 v) { cachedTransform()->SetLocalScale(v); }

    // The present scale becomes the start; a duration of 0 or less applies the end at once.
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale) { return BeginValueTween<TweenScale>(go, duration, scale); }

protected:
    // All three axes share one factor: from 1 to 2 at 1.1 gives 2.1.
    void OnUpdate(float factor, bool) override { SetValue(FreeLerp(from, to, factor)); }
};

}  // namespace kesh
