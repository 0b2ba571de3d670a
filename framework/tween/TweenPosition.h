#pragma once
// TweenPosition: tweens its own transform's position, local or (with worldSpace) world; the
// interpolation is free, so overshooting eases overshoot the end.

#include "framework/tween/ComponentTween.h"

namespace kesh {

class TweenPosition : public KeshTweener {
    KESH_OBJECT(TweenPosition, KeshTweener)
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;
    Ptr<Transform> mTrans;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    Transform* cachedTransform() {
        if (!mTrans) mTrans = Ptr<Transform>(transform());
        return mTrans.get();
    }
    Vector3 value() { return worldSpace ? cachedTransform()->position() : cachedTransform()->localPosition(); }
    void SetValue(Vector3 v) {
        if (worldSpace)
            cachedTransform()->SetPosition(v);
        else
            cachedTransform()->SetLocalPosition(v);
    }

    // Keeps the component's worldSpace.
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos) { return BeginValueTween<TweenPosition>(go, duration, pos); }
    // Sets worldSpace before the start is read.
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace);

protected:
    void OnUpdate(float factor, bool) override { SetValue(FreeLerp(from, to, factor)); }
};

}  // namespace kesh
