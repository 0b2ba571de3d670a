#pragma once
// KeshTweener: the base of every tween component. It advances a factor from 0 to 1 (or back) over
// its duration while enabled, eases it and hands the eased value to its subclass. Enabling plays,
// disabling stops; a once-style play that ends disables the component and runs its finished list.

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "framework/core/app/BaseObject.h"
#include "framework/tween/FinishedCallbackList.h"
#include "framework/tween/KeshTweenMath.h"
#include "framework/tween/KeshTweenSetting.h"

namespace kesh {

class KeshTweener : public BaseObject {
    KESH_OBJECT(KeshTweener, BaseObject)
public:
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    // The straight line (0, 0)-(1, 1) every tweener starts with.
    static AnimationCurve DefaultCurve();

    EaseMethod easeMethod = EaseMethod::linear;
    Style style = Style::Once;
    // Shapes the factor when easeMethod is linear; a curve without keys leaves it as it is.
    AnimationCurve animationCurve = DefaultCurve();
    bool ignoreTimeScale = true;
    bool useFixedTime = false;
    float delay = 0;     // seconds
    float duration = 1;  // seconds
    // 0: plain component tweens; play groups and motions use their own numbers.
    int tweenGroup = 0;
    FinishedCallbackList onFinished;

    bool mStarted = false;
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1000;  // signed factor change per second
    float mFactor = 0;
    bool mAutoKill = false;
    bool mPause = false;
    float mTime = 0;
    // Runs after every advancing update.
    Event<void()> onUpdateCallback;
    bool isSequenced = false;
    bool isRecycleAble = true;
    RoutineHandle _routine;
    // The transform acted on; none means the component's own.
    Ptr<Transform> target;

    Transform* Target() const;

    // Recomputed from duration whenever it changed, keeping the sign (the direction).
    float amountPerDelta() {
        if (mDuration != duration) RecomputeAmountPerDelta();
        return mAmountPerDelta;
    }
    Direction direction() { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }
    bool IsForward() { return direction() == Direction::Forward; }
    float tweenFactor() const { return mFactor; }
    // Stores the factor clamped to 0..1 without applying it.
    void SetTweenFactor(float value) { mFactor = Mathf::Clamp01(value); }
    bool IsPause() const { return mPause; }
    bool IsPlaying() const { return !mPause && enabled(); }
    bool IsRecycleable() const { return !isSequenced && isRecycleAble; }

    // Fluent setters.
    KeshTweener* SetAutoKill(bool autoKill);
    KeshTweener* SetEasyType(EaseMethod ease);
    KeshTweener* SetDelay(float seconds);
    KeshTweener* SetLoopType(Style loopStyle);
    KeshTweener* SetRecycleAble(bool recycleAble);
    KeshTweener* SetOnUpdate(const TweenCallback& callback);
    KeshTweener* AddOnUpdate(const TweenCallback& callback);
    KeshTweener* RemoveOnUpdate(const TweenCallback& callback);

    // Finished callbacks.
    KeshTweener* OnComplete(const TweenCallback& callback, bool oneShot);
    KeshTweener* AddOnFinished(const TweenCallback& callback, bool oneShot);
    KeshTweener* AddOnFinished(const TweenCallback& callback);
    KeshTweener* AddOnFinished(const FinishedCallbackEntry& entry);
    KeshTweener* SetOnFinished(const TweenCallback& callback);
    KeshTweener* SetOnFinished(const FinishedCallbackEntry& entry);
    KeshTweener* RemoveOnFinished(const TweenCallback& callback);
    KeshTweener* RemoveOnFinished(const FinishedCallbackEntry& entry);
    KeshTweener* RemoveAllOnFinished();

    // Playing.
    void Play(bool forward) { Internal_Play(forward, false); }
    void Play() { Internal_Play(IsForward(), false); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Replay() { Internal_Play(IsForward(), true); }
    void Replay(bool forward) { Internal_Play(forward, true); }
    // Replays from the beginning in that direction, then places the tween at `factor` (0..1 from
    // the start of the curve) and applies it.
    void Replay(bool forward, float factor);
    void Toggle();
    void TogglePlay();
    void Stop() { SetEnabled(false); }
    void Stop(bool resetToBeginning);
    void Active() { SetEnabled(true); }
    void DeActive() { SetEnabled(false); }
    // Destroys the component at the end of the frame.
    void Kill();
    void Pause() { mPause = true; }
    void UnPause() { mPause = false; }
    void TogglePause() { mPause = !mPause; }

    void ResetToBeginning();
    void SetupToBeginning();
    void SetupToEnd();
    void SetUpFactor(float factor);
    // Applies the eased factor without touching the tween's own factor.
    void Sample(float factor, bool isFinished) { OnUpdate(CalcFactorValue(factor), isFinished); }
    float CalcFactorValue(float factor) const {
        float f = Mathf::Clamp01(factor);
        if (easeMethod != EaseMethod::linear) return CalcEasedValue(f);
        return animationCurve.keys.empty() ? f : animationCurve.Evaluate(f);
    }
    float GetNextFactor();
    // Puts every setting but duration, group, sequencing, recycling and target back to its default.
    void ResetValue();

    // A T on `go` ready to play: its first T outside every tween group (group 0), or a new one;
    // reset, given `duration` and enabled. None, with an error, when no T can be added.
    template <class T>
    static T* Begin(GameObject* go, float duration);

    // Take the property's current value as the start or the end of the tween.
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Advances the tween by one frame (also run once at start, by every play, and after a re-enable).
    void Update() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    virtual void OnResetHandle() {}
    // Applies the eased factor.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void OnBeKilledHandle() {}

    void Internal_Play(bool forward, bool resetToBeginning);
    // The delta of one update: frame or fixed step, unscaled or scaled, through the settings.
    float CalcDeltaAndTime() const {
        bool unscaled = ignoreTimeScale;
        KeshTweenSetting::CheckIgnoreTimeScale(unscaled);
        float delta = useFixedTime ? FixedDelta(unscaled) : (unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
        KeshTweenSetting::CheckDeltaTime(delta);
        return delta;
    }

    // Logs "Unable to add <type> to <path>".
    static void LogAddFailure(const TypeInfo& type, GameObject* go);

private:
    void RecomputeAmountPerDelta();
    float CalcEasedValue(float factor) const;
    static float FixedDelta(bool unscaled);
    Routine UpdateAtEndOfFrame();
    void StopPendingRoutine();
    // The end of a once-style play; false when a finished callback destroyed the tween.
    bool Finish();
};

// Tweeners stopped together.
class KeshTweenGroup {
public:
    std::vector<Ptr<KeshTweener>> keshTweenerList;
    TweenCallback callback;

    // Disables every tweener of the list.
    void Stop();
    void Calculation() {}
};

template <class T>
T* KeshTweener::Begin(GameObject* go, float duration) {
    static_assert(std::is_base_of_v<KeshTweener, T>);
    T* tween = go ? go->GetComponent<T>() : nullptr;
    if (tween && tween->tweenGroup != 0) {
        tween = nullptr;
        for (T* candidate : go->GetComponents<T>()) {
            if (candidate->tweenGroup == 0 && !candidate->IsDestroyPending()) {
                tween = candidate;
                break;
            }
        }
    }
    if (!tween) {
        // Added through the registry so that a type it cannot create fails here and not later.
        tween = go ? dynamic_cast<T*>(go->AddComponent(T::StaticType())) : nullptr;
        if (!tween) {
            LogAddFailure(T::StaticType(), go);
            return nullptr;
        }
    }
    tween->ResetValue();
    tween->duration = duration;
    tween->SetEnabled(true);
    return tween;
}

}  // namespace kesh

KESH_ENUM_NAMES(kesh::KeshTweener::Style, "Once", "Loop", "PingPong")
KESH_ENUM_ENTRIES(kesh::KeshTweener::Direction, {"Reverse", -1}, {"Toggle", 0}, {"Forward", 1})
