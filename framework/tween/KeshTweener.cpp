/*
 * Advances a tween's factor and passes the shaped value to the subclass through OnUpdate. The sign
 * of mAmountPerDelta holds the direction, so playing, toggling and ping-pong turn the tween by
 * changing that sign. While mStarted is false, the next Update begins a new run with no elapsed
 * time and a fresh delay. A once-style run ends in Finish, which disables the component before its
 * callbacks run.
 */
#include "framework/tween/KeshTweener.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "framework/tween/KeshTweenSetting.h"

namespace kesh {

AnimationCurve KeshTweener::DefaultCurve() { return AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)}; }

Transform* KeshTweener::Target() const { return target ? target.get() : transform(); }

void KeshTweener::RecomputeAmountPerDelta() {
    mDuration = duration;
    // The size comes from the duration and the sign from the old value: a duration of 4 on a
    // reversed tween gives -0.25 per second. A zero duration has no rate and takes the fixed 1000.
    float amount = duration > 0 || duration < 0 ? std::fabs(1.0f / duration) : 1000.0f;
    mAmountPerDelta = mAmountPerDelta >= 0 ? amount : -amount;
}

KeshTweener* KeshTweener::SetAutoKill(bool autoKill) {
    mAutoKill = autoKill;
    return this;
}
KeshTweener* KeshTweener::SetEasyType(EaseMethod ease) {
    easeMethod = ease;
    return this;
}
KeshTweener* KeshTweener::SetDelay(float seconds) {
    delay = seconds;
    return this;
}
KeshTweener* KeshTweener::SetLoopType(Style loopStyle) {
    style = loopStyle;
    return this;
}
KeshTweener* KeshTweener::SetRecycleAble(bool recycleAble) {
    isRecycleAble = recycleAble;
    return this;
}
KeshTweener* KeshTweener::SetOnUpdate(const TweenCallback& callback) {
    // A null callback therefore just empties the list.
    onUpdateCallback.Clear();
    if (callback) onUpdateCallback.Add(callback);
    return this;
}
KeshTweener* KeshTweener::AddOnUpdate(const TweenCallback& callback) {
    if (callback) onUpdateCallback.Add(callback);
    return this;
}
KeshTweener* KeshTweener::RemoveOnUpdate(const TweenCallback& callback) {
    onUpdateCallback.Remove(callback);
    return this;
}

KeshTweener* KeshTweener::OnComplete(const TweenCallback& callback, bool oneShot) { return AddOnFinished(callback, oneShot); }
KeshTweener* KeshTweener::AddOnFinished(const TweenCallback& callback, bool oneShot) {
    onFinished.Add(callback, oneShot);
    return this;
}
KeshTweener* KeshTweener::AddOnFinished(const TweenCallback& callback) { return AddOnFinished(callback, false); }
KeshTweener* KeshTweener::AddOnFinished(const FinishedCallbackEntry& entry) {
    onFinished.Add(entry);
    return this;
}
KeshTweener* KeshTweener::SetOnFinished(const TweenCallback& callback) {
    onFinished.Set(callback);
    return this;
}
KeshTweener* KeshTweener::SetOnFinished(const FinishedCallbackEntry& entry) {
    onFinished.Set(entry);
    return this;
}
KeshTweener* KeshTweener::RemoveOnFinished(const TweenCallback& callback) {
    onFinished.Remove(callback);
    return this;
}
KeshTweener* KeshTweener::RemoveOnFinished(const FinishedCallbackEntry& entry) {
    onFinished.Remove(entry);
    return this;
}
KeshTweener* KeshTweener::RemoveAllOnFinished() {
    onFinished.Clear();
    return this;
}

void KeshTweener::Internal_Play(bool forward, bool resetToBeginning) {
    float amount = std::fabs(amountPerDelta());
    // The direction must be set before the reset, which reads the sign to choose the end to start
    // from.
    mAmountPerDelta = forward ? amount : -amount;
    SetEnabled(true);
    if (resetToBeginning) ResetToBeginning();
    // After a reset this update only begins the run with a zero delta; without one, a tween
    // already under way advances by a step here.
    Update();
}

void KeshTweener::Replay(bool forward, float factor) {
    Internal_Play(forward, true);
    // The factor is placed last, because the reset inside Internal_Play would overwrite it.
    SetUpFactor(factor);
}

void KeshTweener::Toggle() {
    float amount = amountPerDelta();
    // Above 0 the direction flips; at 0 the tween is always sent forward, as there is nothing to
    // run back over.
    mAmountPerDelta = mFactor > 0 ? -amount : std::fabs(amount);
    SetEnabled(true);
}

void KeshTweener::TogglePlay() {
    if (enabled())
        SetEnabled(false);
    else
        Internal_Play(IsForward(), false);
}

void KeshTweener::Stop(bool resetToBeginning) {
    SetEnabled(false);
    if (resetToBeginning) ResetToBeginning();
}

void KeshTweener::Kill() {
    // The subclass hook runs before the destruction is requested; the finished callbacks are not
    // run.
    OnBeKilledHandle();
    Destroy(this);
}

void KeshTweener::ResetToBeginning() {
    mStarted = false;
    // A reversed tween begins at 1. Clearing mStarted above also makes the next run wait out its
    // delay again.
    mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
    OnUpdate(CalcFactorValue(mFactor), false);
}

void KeshTweener::SetupToBeginning() {
    mFactor = 0;
    // A running tween is not applied here; it carries on from the stored factor at its next
    // advancing update. The direction plays no part, unlike in ResetToBeginning.
    if (!isActiveAndEnabled()) OnUpdate(CalcFactorValue(mFactor), false);
}

void KeshTweener::SetupToEnd() {
    mFactor = 1;
    if (!isActiveAndEnabled()) OnUpdate(CalcFactorValue(mFactor), false);
}

void KeshTweener::SetUpFactor(float factor) {
    mFactor = Mathf::Clamp01(factor);
    OnUpdate(CalcFactorValue(mFactor), false);
}

float KeshTweener::CalcEasedValue(float factor) const {
    KeshTweenMath::EasingFunction ease = KeshTweenMath::GetEasingFunction(easeMethod);
    return ease ? ease(0, 1, factor) : factor;
}

float KeshTweener::FixedDelta(bool unscaled) {
    // The fixed step is game time; in real time it lasts longer or shorter by the time scale.
    float scale = Time::timeScale();
    // A fixed step of 0.02 at time scale 0.5 lasts 0.04 real seconds. At scale 0 the step is
    // returned as it is, which avoids a division by zero.
    return unscaled && scale > 0 ? Time::fixedDeltaTime() / scale : Time::fixedDeltaTime();
}

// Previews the shaped value one step ahead without storing the factor or turning the direction. In
// ping-pong, 0.9 plus a step of 0.3 gives 1.2, which folds back to 0.8 before shaping. Pause and
// delay are not considered.
float KeshTweener::GetNextFactor() {
    float step = duration == 0 ? 1.0f : CalcDeltaAndTime() * amountPerDelta();
    float factor = mFactor + step;
    if (style == Style::Loop && factor > 1) {
        factor -= std::floor(factor);
    } else if (style == Style::PingPong) {
        if (factor > 1)
            factor = 1 - (factor - std::floor(factor));
        else if (factor < 0)
            factor = -factor - std::floor(-factor);
    }
    return CalcFactorValue(factor);
}

void KeshTweener::ResetValue() {
    mStarted = false;
    mFactor = 0;
    // Dropping the sign makes a component reused by Begin play forward even after a reverse run.
    mAmountPerDelta = std::fabs(amountPerDelta());
    style = Style::Once;
    easeMethod = EaseMethod::linear;
    animationCurve = DefaultCurve();
    mAutoKill = false;
    mPause = false;
    ignoreTimeScale = true;
    useFixedTime = false;
    delay = 0;
    mTime = 0;
    // An update still queued by an earlier enable must not advance the tween after the reset.
    StopPendingRoutine();
    onUpdateCallback.Clear();
    onFinished.Clear();
    OnResetHandle();
}

void KeshTweener::Update() {
    float delta = CalcDeltaAndTime();
    if (!mStarted) {
        // Time that passed before the run began is not counted. The delay is copied here, so
        // changing it during a run takes effect at the next one.
        delta = 0;
        mStarted = true;
        mTime = 0;
        mStartTime = delay;
    }
    // Checked after the start block, so a paused tween can begin its run but neither its time nor
    // its factor moves.
    if (mPause) return;

    mTime += delta;
    // The update that crosses the delay counts its whole delta: with a delay of 0.5, going from
    // 0.48 to 0.52 moves the factor by the full 0.04 seconds' worth.
    if (mTime < mStartTime) return;

    mFactor += duration == 0 ? 1.0f : delta * amountPerDelta();
    switch (style) {
        case Style::Loop:
            if (mFactor > 1) mFactor -= std::floor(mFactor);
            OnUpdate(CalcFactorValue(mFactor), false);
            break;
        case Style::PingPong:
            if (mFactor > 1) {
                // The overshoot is reflected: 1.2 becomes 0.8 and the tween turns back. Below 0 it
                // works the same way, so -0.3 becomes 0.3 going forward.
                mFactor = 1 - (mFactor - std::floor(mFactor));
                mAmountPerDelta = -mAmountPerDelta;
            } else if (mFactor < 0) {
                mFactor = -mFactor - std::floor(-mFactor);
                mAmountPerDelta = -mAmountPerDelta;
            }
            OnUpdate(CalcFactorValue(mFactor), false);
            break;
        case Style::Once:
            // Landing exactly on 1 (or 0) is not yet the end.
            if (duration == 0 || mFactor > 1 || mFactor < 0) {
                // On false the tween is gone, so no member may be touched after this, including
                // the update callbacks below.
                if (!Finish()) return;
            } else {
                OnUpdate(CalcFactorValue(mFactor), false);
            }
            break;
    }
    if (!onUpdateCallback.IsEmpty()) onUpdateCallback.Invoke();
}

bool KeshTweener::Finish() {
    mFactor = Mathf::Clamp01(mFactor);
    OnUpdate(CalcFactorValue(mFactor), true);
    // Disabling comes before the callbacks, so a callback that starts the tween again is not
    // undone here.
    SetEnabled(false);
    // One-shot entries leave only the copy, so they fire again on later plays.
    FinishedCallbackList finished = onFinished;
    Ptr<KeshTweener> self(this);
    // Since the copy is walked, callbacks added to or removed from onFinished meanwhile count from
    // the next finish.
    finished.Run();
    // A callback may have destroyed the tween at once.
    if (!self) return false;
    // Read after the callbacks, so one of them can still change the flag; replaying the tween from
    // a callback does not prevent the kill.
    if (mAutoKill) {
        OnBeKilledHandle();
        Destroy(this);
    }
    return true;
}

void KeshTweener::OnStart() {
    BaseObject::OnStart();
    Update();
}

void KeshTweener::OnEnabled() {
    BaseObject::OnEnabled();
    // Before the component has started, OnStart makes the first update; a later enable queues one
    // for the end of the frame instead.
    if (isStarted) _routine = StartCoroutine(UpdateAtEndOfFrame());
}

void KeshTweener::OnDisabled() {
    BaseObject::OnDisabled();
    // The next enable counts as a new run and waits out the delay again, but mFactor is kept, so
    // the tween resumes from where it stopped.
    mStarted = false;
    StopPendingRoutine();
}

void KeshTweener::OnDestroyed() {
    BaseObject::OnDestroyed();
    onUpdateCallback.Clear();
    onFinished.Clear();
}

Routine KeshTweener::UpdateAtEndOfFrame() {
    co_await WaitForEndOfFrame{};
    // Forgotten before the update, which may disable the tween and stop its pending routine.
    _routine = RoutineHandle();
    Update();
}

void KeshTweener::StopPendingRoutine() {
    if (!_routine) return;
    StopCoroutine(_routine);
    _routine = RoutineHandle();
}

void KeshTweener::LogAddFailure(const TypeInfo& type, GameObject* go) {
    // Parents are put in front while climbing, so Door under Hall gives Hall\Door; a null object
    // leaves the path empty.
    std::string path;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "\\" + path;
    // The bare type name, without its namespace.
    std::string typeName = type.name.substr(type.name.rfind('.') + 1);
    Debug::LogError("Unable to add " + typeName + " to " + path);
}

// Tweeners stop where they are, without running their finished callbacks; pointers that are null
// are skipped.
void KeshTweenGroup::Stop() {
    for (const Ptr<KeshTweener>& tweener : keshTweenerList)
        if (tweener) tweener->SetEnabled(false);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshTweener) {
    KESH_FIELDS(kesh::KeshTweener, easeMethod, style, animationCurve, ignoreTimeScale, useFixedTime, delay, duration, tweenGroup,
                onFinished, target);
    // Play, Replay and Stop are overloaded, so the cast picks the version without parameters.
    t.Method("Play", static_cast<void (kesh::KeshTweener::*)()>(&kesh::KeshTweener::Play));
    t.Method("PlayForward", &kesh::KeshTweener::PlayForward);
    t.Method("PlayReverse", &kesh::KeshTweener::PlayReverse);
    t.Method("Replay", static_cast<void (kesh::KeshTweener::*)()>(&kesh::KeshTweener::Replay));
    t.Method("Toggle", &kesh::KeshTweener::Toggle);
    t.Method("TogglePlay", &kesh::KeshTweener::TogglePlay);
    t.Method("Stop", static_cast<void (kesh::KeshTweener::*)()>(&kesh::KeshTweener::Stop));
    t.Method("ResetToBeginning", &kesh::KeshTweener::ResetToBeginning);
    t.Method("Pause", &kesh::KeshTweener::Pause);
    t.Method("UnPause", &kesh::KeshTweener::UnPause);
    t.Method("Kill", &kesh::KeshTweener::Kill);
}
