/*
 * Connects a motion to a tween player. Binding makes or adopts the player and then lets the
 * subclass add its disabled tweens; playing selects the group and starts it. The player's finish
 * callback leads to TweenEffectFinish, which raises the finished events and then calls
 * OnSetupMotion. Binding has to come before playing, since without a player there are no tweens to
 * start, stop or move.
 */
#include "framework/tween/motions/BaseTweenMotion.h"

namespace kesh {

TweenCallback BaseTweenMotion::FinishHook() {
    // Left on the player, which may outlive the motion.
    return TweenCallback(this, "BaseTweenMotion.TweenEffectFinish", [self = Ptr<BaseTweenMotion>(this)] {
        if (self) self->TweenEffectFinish();
    });
}

void BaseTweenMotion::Cache() {
    if (mPlayTween) return;
    if (!tweenTarget) Debug::LogError("请设置需要添加效果的target!", this);
    // Taken before the subclass adds its tweens, because AddEffect stamps this number on them.
    mGroup = ++tweenGroup();
    auto* player = gameObject()->AddComponent<KeshPlayTween>();
    player->tweenTarget = tweenTarget;
    player->onActivation = KeshPlayTween::ResetOnPlay::RestartIfNotPlaying;
    player->ifDisabledOnPlay = KeshPlayTween::EnableCondition::EnableThenPlay;
    player->includeChildren = isIncludeChildren;
    player->AddOnFinished(FinishHook());
    mPlayTween = Ptr<KeshPlayTween>(player);
}

void BaseTweenMotion::SetPlayTween(KeshPlayTween* player) {
    if (mPlayTween) return;
    if (!tweenTarget) Debug::LogError("请设置需要添加效果的target!", this);
    mPlayTween = Ptr<KeshPlayTween>(player);
    if (player) player->AddOnFinished(FinishHook());
}

KeshTweener* BaseTweenMotion::AddEffect(const TypeInfo& type) {
    auto* tweener = dynamic_cast<KeshTweener*>(EffectObject()->AddComponent(type));
    if (!tweener) return nullptr;
    // Added disabled, so that it neither starts nor writes before the motion plays it.
    tweener->SetEnabled(false);
    tweener->ignoreTimeScale = ignoreTimeScale;
    OnAddEffectHandle(tweener);
    // Written after the hook, so the tweener ends in this motion's group whatever the hook has
    // set.
    tweener->tweenGroup = mGroup;
    return tweener;
}

void BaseTweenMotion::OnInitTargetHandle(GameObject*) {
    Cache();
    OnInitEffectHandle();
}

void BaseTweenMotion::OnPlayEffect(bool forward) {
    KeshPlayTween* player = mPlayTween.get();
    if (!player) return;
    // Set again for every play, because a player adopted from the target may be shared by motions
    // that play different groups.
    player->tweenGroup = TweenGroup();
    // A player with nothing of its group to play would never report: the motion ends at once.
    bool nothingToPlay = player->GetGroupTweeners().empty();
    player->Play(forward);
    // The finished listeners then run before Play returns to its caller.
    if (nothingToPlay) TweenEffectFinish();
}

void BaseTweenMotion::OnStopEffect() {
    if (mPlayTween) mPlayTween->Stop();
}

void BaseTweenMotion::OnSetFactorHandle(float factor) {
    if (!mPlayTween) return;
    mPlayTween->tweenGroup = TweenGroup();
    mPlayTween->SetUpFactor(factor);
}

void BaseTweenMotion::TweenEffectFinish() {
    Ptr<BaseTweenMotion> self(this);
    EffectFinish();
    if (self) OnSetupMotion();
}

void BaseTweenMotion::OnDestroyed() {
    BaseMotion::OnDestroyed();
    mPlayTween.reset();
}

void PlayTweensMotion::OnInitTargetHandle(GameObject* target) {
    KeshPlayTween* player = target ? target->GetComponent<KeshPlayTween>() : nullptr;
    if (!player) {
        player = gameObject()->AddComponent<KeshPlayTween>();
        player->tweenTarget = Ptr<GameObject>(target);
        player->tweenGroup = tweenGroup;
        player->includeChildren = isIncludeChildren;
    }
    // Comes before Cache, which then finds a player and returns without making another or using up
    // a group number. TweenGroup still answers with the group given in content.
    SetPlayTween(player);
    Cache();
    OnInitEffectHandle();
}

void PlayTweensMotion::OnPlayEffect(bool) { BaseTweenMotion::OnPlayEffect(isForward); }

}  // namespace kesh

KESH_TYPE(kesh::BaseTweenMotion) {
    using kesh::BaseTweenMotion;
    KESH_FIELDS(BaseTweenMotion, ignoreTimeScale, isIncludeChildren);
}

KESH_TYPE(kesh::TweensMotion) { KESH_FIELDS(kesh::TweensMotion, tweenGroup); }

KESH_TYPE(kesh::PlayTweensMotion) { KESH_FIELDS(kesh::PlayTweensMotion, isForward); }
