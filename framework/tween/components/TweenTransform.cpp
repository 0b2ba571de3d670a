/*
 * Blends a transform's position, scale and rotation towards another transform. Both ends are read
 * again on each update, so a moving `from` or `to` is followed. Without `from`, the pose saved by
 * the first update serves as the start.
 */
#include "framework/tween/components/TweenTransform.h"

namespace kesh {

void TweenTransform::OnUpdate(float factor, bool isFinished) {
    if (!to) return;
    // The pose is saved only while mTrans is unset, before anything below moves the transform.
    if (!mTrans) {
        mTrans = Ptr<Transform>(transform());
        mPos = mTrans->position();
        mRot = mTrans->rotation();
        mScale = mTrans->localScale();
    }
    Vector3 startPos = from ? from->position() : mPos;
    Quaternion startRot = from ? from->rotation() : mRot;
    Vector3 startScale = from ? from->localScale() : mScale;
    mTrans->SetPosition(FreeLerp(startPos, to->position(), factor));
    mTrans->SetLocalScale(FreeLerp(startScale, to->localScale(), factor));
    // Rotation is clamped, while position and scale take the raw factor and may overshoot.
    mTrans->SetRotation(Quaternion::Slerp(startRot, to->rotation(), Mathf::Clamp01(factor)));
    if (parentWhenFinished && isFinished) mTrans->SetParent(to.get());
}

TweenTransform* TweenTransform::Begin(GameObject* go, float duration, Transform* from, Transform* to) {
    TweenTransform* comp = KeshTweener::Begin<TweenTransform>(go, duration);
    if (!comp) return nullptr;
    comp->from = Ptr<Transform>(from);
    comp->to = Ptr<Transform>(to);
    if (duration <= 0) FinishAtOnce(*comp);
    return comp;
}

}  // namespace kesh

KESH_TYPE(kesh::TweenTransform) { KESH_FIELDS(kesh::TweenTransform, from, to, parentWhenFinished); }
