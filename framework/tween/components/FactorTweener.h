#pragma once
// FactorTweener: the core that tween component families share. While enabled it advances a factor
// from 0 to 1 (or back) over `duration` after `delay`, eases it and hands it to OnUpdate. A Once
// play that ends clamps the factor, applies it as finished, disables the component, runs the
// family's finish listeners and, with auto-kill, destroys the component; Loop wraps; PingPong
// turns round. Re-enabled after its first frame, it runs one update at the end of that frame.
//
// `Self` is the family's base tweener (its fluent setters return it) and supplies the family's
// parts, found by name:
//   RunFinished()                    the finish listeners of one ended play
//   ClearListeners()                 drops every listener (reset and destruction)
//   PendingRoutine()                 where the end-of-frame update's handle is kept
//   Reusable<T>(go)                  the T that Begin restarts, or none
//   LogAddFailure(type, go)          Begin could not add a T
// and may replace amountPerDelta(), CalcDeltaAndTime() and AfterStep() (run after every
// advancing update). `ComponentBase` gives the ordered component hooks (OnStart, OnEnabled, ...).

#include <cmath>
#include <type_traits>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/tweenlib/EaseTable.h"

namespace kesh {

enum class TweenStyle { Once, Loop, PingPong };
enum class TweenDirection { Reverse = -1, Toggle = 0, Forward = 1 };

template <class Self, class ComponentBase>
class FactorTweener : public ComponentBase {
public:
    using Style = TweenStyle;
    using Direction = TweenDirection;

    // The straight line (0, 0)-(1, 1) every tweener starts with.
    static AnimationCurve DefaultCurve() { return AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)}; }

    EaseMethod easeMethod = EaseMethod::linear;
    Style style = Style::Once;
    // Shapes the factor when easeMethod is linear; a curve without keys leaves it as it is.
    AnimationCurve animationCurve = DefaultCurve();
    bool ignoreTimeScale = true;
    bool useFixedTime = false;
    float delay = 0;     // seconds
    float duration = 1;  // seconds; 0 jumps to the end
    // 0: plain tweens, the only ones Begin restarts.
    int tweenGroup = 0;

    bool mStarted = false;
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1000;  // signed factor change per second
    float mFactor = 0;
    bool mAutoKill = false;
    bool mPause = false;
    float mTime = 0;
    bool isSequenced = false;
    bool isRecycleAble = true;

    // |1 / duration| (1000 for a duration of 0) with the current sign, recomputed whenever the
    // duration changed.
    float amountPerDelta() {
        if (mDuration != duration) {
            mDuration = duration;
            float amount = duration != 0 ? std::fabs(1.0f / duration) : 1000.0f;
            mAmountPerDelta = mAmountPerDelta >= 0 ? amount : -amount;
        }
        return mAmountPerDelta;
    }
    Direction direction() { return self().amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }
    bool IsForward() { return direction() == Direction::Forward; }
    float tweenFactor() const { return mFactor; }
    // Stores the factor clamped to 0..1 without applying it.
    void SetTweenFactor(float value) { mFactor = Mathf::Clamp01(value); }
    bool IsPause() const { return mPause; }
    bool IsPlaying() const { return !mPause && this->enabled(); }
    bool IsRecycleable() const { return !isSequenced && isRecycleAble; }

    // Fluent setters.
    Self* SetAutoKill(bool autoKill) { return Set(mAutoKill, autoKill); }
    Self* SetEasyType(EaseMethod ease) { return Set(easeMethod, ease); }
    Self* SetDelay(float seconds) { return Set(delay, seconds); }
    Self* SetLoopType(Style loopStyle) { return Set(style, loopStyle); }
    Self* SetRecycleAble(bool recycleAble) { return Set(isRecycleAble, recycleAble); }

    void Play(bool forward) { Internal_Play(forward, false); }
    void Play() { Internal_Play(IsForward(), false); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Replay() { Internal_Play(IsForward(), true); }
    void Replay(bool forward) { Internal_Play(forward, true); }
    // Turns round when the factor is above 0, else goes forward; enables.
    void Toggle() {
        float amount = self().amountPerDelta();
        mAmountPerDelta = mFactor > 0 ? -amount : std::fabs(amount);
        this->SetEnabled(true);
    }
    void TogglePlay() {
        if (this->enabled())
            this->SetEnabled(false);
        else
            Play();
    }
    void Stop() { this->SetEnabled(false); }
    void Stop(bool resetToBeginning) {
        this->SetEnabled(false);
        if (resetToBeginning) ResetToBeginning();
    }
    void Active() { this->SetEnabled(true); }
    // Destroys the component at the end of the frame.
    void Kill() {
        OnBeKilledHandle();
        Destroy(this);
    }
    void Pause() { mPause = true; }
    void UnPause() { mPause = false; }
    void TogglePause() { mPause = !mPause; }

    void ResetToBeginning() {
        mStarted = false;
        mFactor = self().amountPerDelta() < 0 ? 1.0f : 0.0f;
        Sample(mFactor, false);
    }
    // Factor 0 or 1, applied at once only while the component is not active and enabled.
    void SetupToBeginning() { SetupTo(0); }
    void SetupToEnd() { SetupTo(1); }
    void SetUpFactor(float factor) {
        mFactor = Mathf::Clamp01(factor);
        Sample(mFactor, false);
    }
    // Applies the eased factor without touching the tween's own factor.
    void Sample(float factor, bool isFinished) { OnUpdate(CalcFactorValue(factor), isFinished); }
    float CalcFactorValue(float factor) const {
        float f = Mathf::Clamp01(factor);
        if (easeMethod == EaseMethod::linear) return animationCurve.keys.empty() ? f : animationCurve.Evaluate(f);
        EaseTable::EasingFunction ease = EaseTable::GetEasingFunction(easeMethod);
        return ease ? ease(0, 1, f) : f;
    }
    // The eased factor the next update would produce; nothing changes.
    float GetNextFactor() {
        float factor = mFactor + (duration == 0 ? 1.0f : self().CalcDeltaAndTime() * self().amountPerDelta());
        WrapFactor(factor);
        return CalcFactorValue(factor);
    }
    // Puts every setting but duration, group, sequencing and recycling back to its default and
    // drops every listener.
    void ResetValue() {
        mStarted = false;
        mFactor = 0;
        mAmountPerDelta = std::fabs(self().amountPerDelta());
        style = Style::Once;
        easeMethod = EaseMethod::linear;
        animationCurve = DefaultCurve();
        mAutoKill = false;
        mPause = false;
        ignoreTimeScale = true;
        useFixedTime = false;
        delay = 0;
        mTime = 0;
        StopPendingRoutine();
        self().ClearListeners();
        OnResetHandle();
    }

    // A T on `go` ready to play: the one Self::Reusable picks, or a new one; reset, given
    // `duration` and enabled. None, logged by Self::LogAddFailure, when no T can be added.
    template <class T>
    static T* Begin(GameObject* go, float duration) {
        static_assert(std::is_base_of_v<Self, T>);
        T* tween = go ? Self::template Reusable<T>(*go) : nullptr;
        // Added through the registry so that a type it cannot create fails here and not later.
        if (!tween && go) tween = dynamic_cast<T*>(go->AddComponent(T::StaticType()));
        if (!tween) {
            Self::LogAddFailure(T::StaticType(), go);
            return nullptr;
        }
        tween->ResetValue();
        tween->duration = duration;
        tween->SetEnabled(true);
        return tween;
    }

    // Take the property's current value as the start or the end of the tween.
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // One step: every frame while enabled, once at start, in every play and at the end of the
    // frame the component was enabled again in.
    void Update() override {
        float delta = self().CalcDeltaAndTime();
        if (!mStarted) {
            delta = 0;
            mStarted = true;
            mTime = 0;
            mStartTime = delay;
        }
        if (mPause) return;
        mTime += delta;
        if (mTime < mStartTime) return;

        mFactor += duration == 0 ? 1.0f : delta * self().amountPerDelta();
        // Landing exactly on 1 (or 0) is not yet the end.
        if (style == Style::Once && (duration == 0 || mFactor > 1 || mFactor < 0)) {
            if (!Finish()) return;
        } else {
            if (WrapFactor(mFactor)) mAmountPerDelta = -mAmountPerDelta;
            OnUpdate(CalcFactorValue(mFactor), false);
        }
        self().AfterStep();
    }
    void OnStart() override {
        ComponentBase::OnStart();
        Update();
    }
    void OnEnabled() override {
        ComponentBase::OnEnabled();
        if (this->isStarted) self().PendingRoutine() = this->StartCoroutine(UpdateAtEndOfFrame());
    }
    void OnDisabled() override {
        ComponentBase::OnDisabled();
        mStarted = false;
        StopPendingRoutine();
    }
    void OnDestroyed() override {
        ComponentBase::OnDestroyed();
        self().ClearListeners();
    }

protected:
    virtual void OnResetHandle() {}
    // Applies an eased factor.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void OnBeKilledHandle() {}

    // Sets the direction; enables; resets to the beginning when asked; runs one update at once.
    void Internal_Play(bool forward, bool resetToBeginning) {
        float amount = std::fabs(self().amountPerDelta());
        mAmountPerDelta = forward ? amount : -amount;
        this->SetEnabled(true);
        if (resetToBeginning) ResetToBeginning();
        Update();
    }
    // The delta of one update: the frame or the fixed step, unscaled with ignoreTimeScale.
    float CalcDeltaAndTime() const { return PlainDelta(ignoreTimeScale); }
    float PlainDelta(bool unscaled) const {
        if (!useFixedTime) return unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The fixed step is game time; in real time it lasts longer or shorter by the time scale.
        float scale = Time::timeScale();
        return unscaled && scale > 0 ? Time::fixedDeltaTime() / scale : Time::fixedDeltaTime();
    }
    void AfterStep() {}

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    template <class T, class V>
    Self* Set(T& field, V value) {
        field = value;
        return &self();
    }
    void SetupTo(float factor) {
        mFactor = factor;
        if (!this->isActiveAndEnabled()) Sample(mFactor, false);
    }
    // Wraps a Loop factor above 1 or turns a PingPong one outside 0..1; true when it turned.
    bool WrapFactor(float& f) const {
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
    // The end of a Once play; false when a finish listener destroyed the tween at once.
    bool Finish() {
        mFactor = Mathf::Clamp01(mFactor);
        OnUpdate(CalcFactorValue(mFactor), true);
        this->SetEnabled(false);
        Ptr<Self> alive(&self());
        self().RunFinished();
        if (!alive) return false;
        if (mAutoKill) Kill();
        return true;
    }
    Routine UpdateAtEndOfFrame() {
        co_await WaitForEndOfFrame{};
        // Forgotten before the update, which may disable the tween and stop its pending routine.
        self().PendingRoutine() = RoutineHandle();
        Update();
    }
    void StopPendingRoutine() {
        RoutineHandle& pending = self().PendingRoutine();
        if (!pending) return;
        this->StopCoroutine(pending);
        pending = RoutineHandle();
    }
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::TweenStyle, "Once", "Loop", "PingPong")
KESH_ENUM_ENTRIES(kesh::TweenDirection, {"Reverse", -1}, {"Toggle", 0}, {"Forward", 1})
