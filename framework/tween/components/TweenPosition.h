#pragma once
// TweenPosition: tweens its own transform's position, local or (with worldSpace) world; the
// interpolation is free, so overshooting eases overshoot the end.

#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenPosition : public ValueTween<TweenPosition, Vector3> {
    KESH_OBJECT(TweenPosition, KeshTweener)
public:
    bool worldSpace = false;
    Ptr<Transform> mTrans;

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
    using ValueTween::Begin;
    // Sets worldSpace before the start is read.
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace);
};

}  // namespace kesh
