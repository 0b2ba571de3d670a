/*
 * Starts rotation tweens and turns each update's factor into a local rotation. Both ends are kept
 * as Euler angles, so a quaternion given to Begin is converted first and converted back on update.
 * The factor is clamped in both modes, so easing cannot overshoot.
 */
#include "framework/tween/components/TweenRotation.h"

namespace kesh {

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Quaternion toRot) {
    TweenRotation* comp = KeshTweener::Begin<TweenRotation>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value().eulerAngles();
    comp->to = toRot.eulerAngles();
    if (duration <= 0) FinishAtOnce(*comp);
    return comp;
}

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Vector3 fromRot, Vector3 toRot) {
    TweenRotation* comp = KeshTweener::Begin<TweenRotation>(go, duration);
    if (!comp) return nullptr;
    comp->from = fromRot;
    comp->to = toRot;
    if (duration <= 0) FinishAtOnce(*comp);
    return comp;
}

void TweenRotation::OnUpdate(float factor, bool) {
    if (quaternionLerp) {
        SetValue(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), Mathf::Clamp01(factor)));
        return;
    }
    // Each angle runs straight between its numbers: from 350 to 10 passes 180 at factor 0.5, where
    // the quaternion path would pass 0.
    float f = Mathf::Clamp01(factor);
    SetValue(Quaternion::Euler(Mathf::Lerp(from.x, to.x, f), Mathf::Lerp(from.y, to.y, f), Mathf::Lerp(from.z, to.z, f)));
}

}  // namespace kesh

KESH_TYPE(kesh::TweenRotation) {
    KESH_FIELDS(kesh::TweenRotation, from, to, quaternionLerp);
    t.Method("SetCurrentValueToStart", &kesh::TweenRotation::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenRotation::SetCurrentValueToEnd);
}
