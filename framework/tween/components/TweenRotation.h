#pragma once
// TweenRotation: tweens the local rotation of the tweener's Target between two sets of Euler
// angles (degrees), angle by angle, or with quaternionLerp the short way between the rotations.

#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenRotation : public KeshTweener {
    KESH_OBJECT(TweenRotation, KeshTweener)
public:
    Vector3 from;
    Vector3 to;
    bool quaternionLerp = false;
    Ptr<Transform> mTrans;

    void SetStartToCurrentValue() override { from = value().eulerAngles(); }
    void SetEndToCurrentValue() override { to = value().eulerAngles(); }
    void SetCurrentValueToStart() { SetValue(Quaternion::Euler(from)); }
    void SetCurrentValueToEnd() { SetValue(Quaternion::Euler(to)); }

    Transform* cachedTransform() {
        if (!mTrans) mTrans = Ptr<Transform>(Target());
        return mTrans.get();
    }
    Quaternion value() { return cachedTransform()->localRotation(); }
    void SetValue(Quaternion v) { cachedTransform()->SetLocalRotation(v); }

    static TweenRotation* Begin(GameObject* go, float duration, Quaternion toRot);
    static TweenRotation* Begin(GameObject* go, float duration, Quaternion fromRot, Quaternion toRot) {
        return Begin(go, duration, fromRot.eulerAngles(), toRot.eulerAngles());
    }
    static TweenRotation* Begin(GameObject* go, float duration, Vector3 fromRot, Vector3 toRot);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace kesh
