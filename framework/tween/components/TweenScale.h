/*
 * Ties a value tween to the local scale of a transform. Reads and writes both go through
 * cachedTransform, which fetches the transform on first use and keeps it in mTrans.
 */
#pragma once
// TweenScale: tweens its own transform's local scale (free interpolation).

#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenScale : public ValueTween<TweenScale, Vector3> {
    KESH_OBJECT(TweenScale, KeshTweener)
public:
    TweenScale() : ValueTween(Vector3{1, 1, 1}) {}
    Ptr<Transform> mTrans;

    Transform* cachedTransform() {
        if (!mTrans) mTrans = Ptr<Transform>(transform());
        return mTrans.get();
    }
    Vector3 value() { return cachedTransform()->localScale(); }
    void SetValue(Vector3 v) { cachedTransform()->SetLocalScale(v); }
};

}  // namespace kesh
