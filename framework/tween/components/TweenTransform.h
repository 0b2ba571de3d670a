#pragma once
// TweenTransform: moves, turns and scales its own transform from the transform `from` (or from
// where it stood at its first update) to the transform `to`; optionally re-parents under `to`
// when it finishes.

#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenTransform : public KeshTweener {
    KESH_OBJECT(TweenTransform, KeshTweener)
public:
    Ptr<Transform> from;
    Ptr<Transform> to;
    bool parentWhenFinished = false;
    Ptr<Transform> mTrans;
    Vector3 mPos;
    Quaternion mRot;
    Vector3 mScale{1, 1, 1};

    static TweenTransform* Begin(GameObject* go, float duration, Transform* to) { return Begin(go, duration, nullptr, to); }
    static TweenTransform* Begin(GameObject* go, float duration, Transform* from, Transform* to);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace kesh
