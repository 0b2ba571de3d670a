/*
 * Runs the enter, exit and destroy steps of state-machine states, plus a trigger that moves such a
 * machine to another state. The animation states find their skeleton through a shared cached
 * lookup and hand it to SpineAnimControl. The lazy state runs a cycle: a one-shot's finish
 * callback starts an idle loop and schedules the next one-shot by method name, until exit cancels
 * the pending call. The trigger listens for the machine's finished event only when it has
 * something to report.
 */
#include "framework/media/actions/StateMachineActions.h"

#include "engine/platform/Random.h"
#include "framework/core/util/KeshTool.h"
#include "framework/media/skeleton/SpineAnimControl.h"

namespace kesh::Integration::StateMachine {

// An unset skAnim is written back through the reference as the owner's transform. A found skeleton
// is cached, so changing skAnim later has no effect; a lookup that found nothing is tried again on
// the next call.
Component* SkeletonActionTarget::Get(Component* owner, Ptr<Component>& skAnim) {
    if (!skAnim) skAnim = owner->transform();
    if (!_animation) _animation = SpineAnimControl::SkeletonComponentOf(skAnim.get());
    return _animation.get();
}

void AnimAction::OnEnterHandle() { SpineAnimControl::PlayAnimation(Animation(), idleAnim, true); }

void AnimAction::OnDestroyed() {
    BaseAction::OnDestroyed();
    SpineAnimControl::Remove(Animation());
}

void TriggerAction::OnEnterHandle() {
    for (const auto& trigger : triggers)
        if (trigger) trigger->TurnOn();
}

void TriggerAction::OnExitHandle() {
    exitEvent.Invoke();
    if (!offTriggersWhenExit) return;
    for (const auto& trigger : triggers)
        if (trigger) trigger->TurnOff();
}

namespace Actions {

void LazyAnimAction::PlayLazyAnim() {
    if (lazyAnims.empty()) return;
    ++seed;
    int index = KeshTool::RandomRange(0, static_cast<int>(lazyAnims.size()), seed);
    SpineAnimControl::PlayAnimation(Animation(), lazyAnims[static_cast<size_t>(index)], false, {this, &LazyAnimAction::LazyAnimFinish});
}

void LazyAnimAction::PlayNormalAnim() {
    if (idleAnims.empty()) return;
    // Reusing the seed gives the same index only while both lists are equally long: with three
    // entries each, lazy 2 is followed by idle 2.
    int index = KeshTool::RandomRange(0, static_cast<int>(idleAnims.size()), seed);
    SpineAnimControl::PlayAnimation(Animation(), idleAnims[static_cast<size_t>(index)], true);
}

void LazyAnimAction::LazyAnimFinish() {
    PlayNormalAnim();
    StartDelayLazy();
}

void LazyAnimAction::StartDelayLazy() {
    // A finish callback that arrives after exit must not schedule another lazy animation.
    if (!isEnter) return;
    CancelInvoke("PlayLazyAnim");
    Invoke("PlayLazyAnim", Random::Shared().Range(randomTimeMin, randomTimeMax));
}

void LazyAnimAction::OnEnterHandle() {
    if (lazyAnims.empty()) {
        PlayNormalAnim();
        return;
    }
    // Starting from 1 keeps the seed off 0, which would pick by the clock.
    seed = Random::Shared().Range(1, 10);
    if (enterProperty.justUnlock && keepMixOnEnter) {
        PlayLazyAnim();
        return;
    }
    // Show the lazy animation at once, without a blend from what was playing.
    Component* animation = Animation();
    float defaultMix = SpineAnimControl::GetDefaultMix(animation);
    // The mix is a setting of the skeleton, not of one play call, so it is put back once the
    // update has applied the new animation.
    SpineAnimControl::SetDefaultMix(animation, 0);
    PlayLazyAnim();
    SpineAnimControl::UpdateAnimationImmediately(animation);
    SpineAnimControl::SetDefaultMix(animation, defaultMix);
}

void LazyAnimAction::OnDestroyed() {
    BaseAction::OnDestroyed();
    SpineAnimControl::Remove(Animation());
}

}  // namespace Actions

}  // namespace kesh::Integration::StateMachine

namespace kesh {

void ChangeStateTrigger::TurnOnHandle() {
    hasTurnOn = true;
    if (!stateMachine) return;
    // isRegister keeps repeated turn-ons from adding the listener again. It is added before
    // ChangeState so that a finish reported during the change is heard too.
    if (!isRegister && (!onStateFinish.calls.empty() || !onStateFinish.listeners.IsEmpty())) {
        isRegister = true;
        stateMachine->OnStateFinished.Add({this, &ChangeStateTrigger::OnStateFinishHandle});
    }
    if (forceEnter) stateMachine->Exit();
    stateMachine->ChangeState(newIndex, justUnlock);
}

void ChangeStateTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    RemoveRegister();
}

void ChangeStateTrigger::OnStateFinishHandle(int index) {
    if (index == newIndex) onStateFinish.Invoke();
}

void ChangeStateTrigger::RemoveRegister() {
    if (!stateMachine) return;
    isRegister = false;
    stateMachine->OnStateFinished.Remove({this, &ChangeStateTrigger::OnStateFinishHandle});
}

void ChangeStateTrigger::OnDestroyed() {
    TriggerObject::OnDestroyed();
    // The machine may outlive the trigger: it must not call back into a destroyed one.
    RemoveRegister();
}

}  // namespace kesh

KESH_TYPE(kesh::Integration::StateMachine::BaseAction) {}

KESH_TYPE(kesh::Integration::StateMachine::AnimAction) {
    using A = kesh::Integration::StateMachine::AnimAction;
    KESH_FIELDS(A, skAnim, idleAnim);
}

KESH_TYPE(kesh::Integration::StateMachine::TriggerAction) {
    using A = kesh::Integration::StateMachine::TriggerAction;
    KESH_FIELDS(A, triggers, offTriggersWhenExit, exitEvent);
}

KESH_TYPE(kesh::Integration::StateMachine::Actions::LazyAnimAction) {
    using A = kesh::Integration::StateMachine::Actions::LazyAnimAction;
    KESH_FIELDS(A, skAnim, idleAnims, lazyAnims, randomTimeMin, randomTimeMax, keepMixOnEnter, seed);
    // StartDelayLazy and CloseLazyDelay refer to this method by string, so the names must stay
    // equal.
    t.Method("PlayLazyAnim", &A::PlayLazyAnim);
}

KESH_TYPE(kesh::ChangeStateTrigger) {
    using T = kesh::ChangeStateTrigger;
    KESH_FIELDS(T, stateMachine, newIndex, justUnlock, forceEnter, onStateFinish, isRegister);
}
