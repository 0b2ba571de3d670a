/*
 * Runs the shared life of a component motion: it binds a target, plays, stops or jumps an effect
 * supplied by subclass hooks, and lets EffectFinish raise the finished events.
 */
#include "framework/tween/motions/BaseMotion.h"

namespace kesh {

void BaseMotion::InitTarget(GameObject* target) {
    if (tweenTarget) return;
    // Bound before the hook runs, because the hook of BaseTweenMotion hands tweenTarget on to its
    // player.
    tweenTarget = Ptr<GameObject>(target);
    OnInitTargetHandle(target);
}

void BaseMotion::Play(bool forward) {
    _isPlaying = true;
    OnPlayEffect(forward);
}

void BaseMotion::Stop() {
    if (!_isPlaying) return;
    _isPlaying = false;
    OnStopEffect();
}

void BaseMotion::SetFactor(float factor) {
    OnSetFactorHandle(factor);
    if (factor >= 1) EffectFinish();
}

void BaseMotion::ClearTweenTarget() {
    tweenTarget.reset();
    ClearPlayTween();
}

void BaseMotion::EffectFinish() {
    _isPlaying = false;
    // A listener may destroy the motion (closing its own screen for good).
    Ptr<BaseMotion> self(this);
    On_FinishedHandle.Invoke();
    // Checked again because the event before it may have destroyed the motion.
    if (self) onFinished.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::BaseMotion) {
    using kesh::BaseMotion;
    KESH_FIELDS(BaseMotion, onFinished, tweenTarget);
    t.Method("ClearTweenTarget", &BaseMotion::ClearTweenTarget);
    t.Method("RemoveAllOnFinished", &BaseMotion::RemoveAllOnFinished);
}
