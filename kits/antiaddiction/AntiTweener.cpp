#include "kits/antiaddiction/AntiTweener.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/time/Time.h"

namespace kesh {

AnimationCurve AntiTweener::DefaultCurve() { return AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)}; }

float AntiTweener::amountPerDelta() {
    if (duration == 0) return 1000;
    if (mDuration != duration) {
        mDuration = duration;
        float amount = std::fabs(1 / duration);
        mAmountPerDelta = mAmountPerDelta < 0 ? -amount : amount;
    }
    return mAmountPerDelta;
}

float AntiTweener::CalcFactorValue(float f) const {
    f = Mathf::Clamp01(f);
    if (easeMethod == AntiEaseMethod::linear) return animationCurve.keys.empty() ? f : animationCurve.Evaluate(f);
    AntiTweenMath::EasingFunction ease = AntiTweenMath::GetEasingFunction(easeMethod);
    return ease ? ease(0, 1, f) : f;
}

float AntiTweener::Delta() const {
    if (!useFixedTime) return ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The fixed step is game time: in real time it is longer or shorter by the time scale.
    float scale = Time::timeScale();
    return ignoreTimeScale && scale > 0 ? Time::fixedDeltaTime() / scale : Time::fixedDeltaTime();
}

bool AntiTweener::WrapFactor(float& f) const {
    if (style == Style::Loop) {
        if (f > 1) f -= std::floor(f);
        return false;
    }
    if (style != Style::PingPong) return false;
    if (f > 1) {
        f = 1 - (f - std::floor(f));
        return true;
    }
    if (f < 0) {
        f = -f - std::floor(-f);
        return true;
    }
    return false;
}

void AntiTweener::Update() {
    float delta = Delta();
    if (!mStarted) {
        delta = 0;
        mStarted = true;
        mTime = 0;
        mStartTime = delay;
    }
    if (mPause) return;
    mTime += delta;
    if (mTime < mStartTime) return;

    mFactor += duration != 0 ? delta * amountPerDelta() : 1.0f;
    if (style == Style::Once) {
        if (duration == 0 || mFactor > 1 || mFactor < 0) {
            Finish();
            return;
        }
    } else if (WrapFactor(mFactor)) {
        mAmountPerDelta = -mAmountPerDelta;
    }
    OnUpdate(CalcFactorValue(mFactor), false);
}

void AntiTweener::Finish() {
    mFactor = Mathf::Clamp01(mFactor);
    OnUpdate(CalcFactorValue(mFactor), true);
    SetEnabled(false);
    Ptr<AntiTweener> self(this);
    finishEvent();
    // A listener may have destroyed the tween at once.
    if (self && mAutoKill) Kill();
}

float AntiTweener::GetNextFactor() {
    float f = mFactor + (duration != 0 ? Delta() * amountPerDelta() : 1.0f);
    WrapFactor(f);
    return CalcFactorValue(f);
}

void AntiTweener::Internal_Play(bool forward, bool resetToBeginning) {
    float amount = std::fabs(amountPerDelta());
    mAmountPerDelta = forward ? amount : -amount;
    SetEnabled(true);
    if (resetToBeginning) ResetToBeginning();
    Update();
}

void AntiTweener::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void AntiTweener::Toggle() {
    float amount = amountPerDelta();
    mAmountPerDelta = mFactor > 0 ? -amount : std::fabs(amount);
    SetEnabled(true);
}

void AntiTweener::TogglePlay() {
    if (enabled())
        SetEnabled(false);
    else
        Play();
}

void AntiTweener::Stop(bool resetToBeginning) {
    SetEnabled(false);
    if (resetToBeginning) ResetToBeginning();
}

void AntiTweener::Kill() {
    OnBeKilledHandle();
    Destroy(this);
}

void AntiTweener::SetupToBeginning() {
    mFactor = 0;
    if (!isActiveAndEnabled()) Sample(mFactor, false);
}

void AntiTweener::SetupToEnd() {
    mFactor = 1;
    if (!isActiveAndEnabled()) Sample(mFactor, false);
}

void AntiTweener::SetUpFactor(float f) {
    mFactor = Mathf::Clamp01(f);
    Sample(mFactor, false);
}

void AntiTweener::ResetValue() {
    mStarted = false;
    mFactor = 0;
    mAmountPerDelta = std::fabs(mAmountPerDelta);
    mAmountPerDelta = amountPerDelta();
    style = Style::Once;
    easeMethod = AntiEaseMethod::linear;
    animationCurve = DefaultCurve();
    mAutoKill = false;
    mPause = false;
    ignoreTimeScale = true;
    useFixedTime = false;
    delay = 0;
    mTime = 0;
    StopUpdateRoutine();
    finishEvent.Clear();
    OnResetHandle();
}

AntiTweener* AntiTweener::SetAutoKill(bool autoKill) {
    mAutoKill = autoKill;
    return this;
}
AntiTweener* AntiTweener::SetEasyType(AntiEaseMethod method) {
    easeMethod = method;
    return this;
}
AntiTweener* AntiTweener::SetDelay(float seconds) {
    delay = seconds;
    return this;
}
AntiTweener* AntiTweener::SetLoopType(Style loopStyle) {
    style = loopStyle;
    return this;
}
AntiTweener* AntiTweener::SetRecycleAble(bool recycleAble) {
    isRecycleAble = recycleAble;
    return this;
}
AntiTweener* AntiTweener::SetOnFinished(FinishHandle action) {
    if (action) finishEvent.Add(std::move(action));
    return this;
}
AntiTweener* AntiTweener::RemoveAllOnFinished() {
    finishEvent.Clear();
    return this;
}

void AntiTweener::OnEnabled() {
    if (isStarted) _updateRoutine = StartCoroutine(UpdateAtEndOfFrame());
}

void AntiTweener::OnDisabled() {
    mStarted = false;
    StopUpdateRoutine();
}

Routine AntiTweener::UpdateAtEndOfFrame() {
    co_await WaitForEndOfFrame{};
    // Forgotten first: the update may disable the tween, which stops the routine.
    _updateRoutine = RoutineHandle();
    Update();
}

void AntiTweener::StopUpdateRoutine() {
    if (!_updateRoutine) return;
    StopCoroutine(_updateRoutine);
    _updateRoutine = RoutineHandle();
}

void AntiTweener::LogAddFailure(const TypeInfo& type) {
    // The bare type name, without its namespace.
    Debug::LogError("Unable to add " + type.name.substr(type.name.rfind('.') + 1));
}

}  // namespace kesh

KESH_TYPE(kesh::AntiTweener) {
    KESH_FIELDS(kesh::AntiTweener, easeMethod, style, animationCurve, ignoreTimeScale, useFixedTime, delay, duration, tweenGroup);
    t.Method("PlayForward", &kesh::AntiTweener::PlayForward);
    t.Method("PlayReverse", &kesh::AntiTweener::PlayReverse);
    t.Method("Toggle", &kesh::AntiTweener::Toggle);
    t.Method("TogglePlay", &kesh::AntiTweener::TogglePlay);
    t.Method("ResetToBeginning", &kesh::AntiTweener::ResetToBeginning);
    t.Method("Pause", &kesh::AntiTweener::Pause);
    t.Method("UnPause", &kesh::AntiTweener::UnPause);
    t.Method("Kill", &kesh::AntiTweener::Kill);
}
