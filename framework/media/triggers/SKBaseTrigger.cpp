/*
 * Plays skeletal animations through SpineAnimControl when triggers turn on or off. The base class
 * finds and caches the skeleton component, and the derived triggers pass it animation names
 * together with a completion callback that runs their finish lists.
 */
#include "framework/media/triggers/SKBaseTrigger.h"

#include "engine/platform/Random.h"
#include "framework/media/skeleton/SpineAnimControl.h"

namespace kesh {

// An unset skAnim is filled with the own transform, and the field keeps that value. Once
// _animation is found, later changes to skAnim are not looked at.
Component* SKBaseTrigger::SkAnim() {
    if (!skAnim) skAnim = transform();
    if (!_animation) _animation = SpineAnimControl::SkeletonComponentOf(skAnim.get());
    return _animation.get();
}

bool SKBaseTrigger::PlayAnimation(const std::string& animName, bool isLoop, const SpineCompleteCallback& complete) {
    return SpineAnimControl::PlayAnimation(SkAnim(), animName, isLoop, complete);
}

void SKBaseTrigger::UpdateImmediately() { SpineAnimControl::UpdateAnimationImmediately(SkAnim()); }

void SKBaseTrigger::ClearMix() { SpineAnimControl::ClearTracks(SkAnim()); }

void SKBaseTrigger::ResetState() {
    DeleteInvokes();
    TurnOff();
}

void SKBaseTrigger::OnDestroyed() {
    TriggerObject::OnDestroyed();
    SpineAnimControl::Remove(SkAnim());
}

// Sets hasTurnOn itself and does not call TriggerObject::TurnOnHandle. The handlers run before the
// animation starts.
void SKAnimTrigger::TurnOnHandle() {
    hasTurnOn = true;
    onHandles.Invoke();
    PlayAnimation(turnOn, turnOnLoop, {this, &SKAnimTrigger::OnAnimComplete});
    if (turnOnImmediately) UpdateImmediately();
}

void SKAnimTrigger::TurnOffHandle() {
    offHandles.Invoke();
    PlayAnimation(turnOff, turnOffLoop, {this, &SKAnimTrigger::OnAnimComplete});
    if (turnOffImmediately) UpdateImmediately();
}

// Both animations report here, and isTurnOn tells which one ended. With autoTurnOff, the finish
// list runs first, then TurnOff starts the off animation, whose own completion takes the first
// branch.
void SKAnimTrigger::OnAnimComplete() {
    if (!isTurnOn) {
        offFinishHandles.Invoke();
        return;
    }
    onFinishHandles.Invoke();
    if (autoTurnOff) TurnOff();
}

// With no animations the turn-on still counts and onHandles still run, but nothing plays and no
// finish is reported.
void RandomAnimTrigger::TurnOnHandle() {
    hasTurnOn = true;
    onHandles.Invoke();
    if (animations.empty()) return;
    int index = Random::Shared().Range(0, static_cast<int>(animations.size()));
    // The empty name clears track 0 first, so the pick starts even when it is the running one.
    PlayAnimation("", false);
    PlayAnimation(animations[static_cast<size_t>(index)], isLoop, {this, &RandomAnimTrigger::OnAnimComplete});
}

}  // namespace kesh

KESH_TYPE(kesh::SKBaseTrigger) { KESH_FIELDS(kesh::SKBaseTrigger, skAnim); }

KESH_TYPE(kesh::SKAnimTrigger) {
    using T = kesh::SKAnimTrigger;
    KESH_FIELDS(T, turnOn, turnOnLoop, turnOnImmediately, turnOff, turnOffLoop, autoTurnOff, turnOffImmediately, onHandles, onFinishHandles,
                offHandles, offFinishHandles);
}

KESH_TYPE(kesh::RandomAnimTrigger) {
    using T = kesh::RandomAnimTrigger;
    KESH_FIELDS(T, animations, isLoop, onHandles, onFinishHandles);
}
