#pragma once
// AntiTweener: the base of the kit's own tweens. While enabled it advances a factor from 0 to 1
// (or back) over `duration` after `delay`, eases it and hands it to OnUpdate. A Once tween that
// ends disables itself and raises its finish event; Loop wraps; PingPong turns round.

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "kits/antiaddiction/AntiBaseObject.h"
#include "kits/antiaddiction/AntiTweenMath.h"

namespace kesh {

class AntiTweener : public AntiBaseObject {
    KESH_OBJECT(AntiTweener, AntiBaseObject)
public:
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
    using FinishHandle = Delegate<void()>;

    // The straight line from (0, 0) to (1, 1).
    static AnimationCurve DefaultCurve();

    AntiEaseMethod easeMethod = AntiEaseMethod::linear;
    Style style = Style::Once;
    // The ease while easeMethod is linear.
    AnimationCurve animationCurve = DefaultCurve();
    bool ignoreTimeScale = true;
    bool useFixedTime = false;
    float delay = 0;     // seconds
    float duration = 1;  // seconds; 0 jumps to the end
    // Begin reuses only tweens of group 0.
    int tweenGroup = 0;
    Event<void()> finishEvent;

    bool mStarted = false;
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1000;  // factor change per second; its sign is the direction
    float mFactor = 0;
    bool mAutoKill = false;
    bool mPause = false;
    float mTime = 0;
    bool isSequenced = false;
    bool isRecycleAble = true;
    RoutineHandle _updateRoutine;

    // The first T of group 0 on `go` (added when it has none), reset, given `duration` and
    // enabled; none, with an error, when no T can be added.
    template <class T>
    static T* Begin(GameObject* go, float duration);

    float amountPerDelta();
    Direction direction() { return amountPerDelta() < 0 && duration != 0 ? Direction::Reverse : Direction::Forward; }
    bool IsForward() { return direction() == Direction::Forward; }
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float f) { mFactor = Mathf::Clamp01(f); }

    void PlayForward() { Internal_Play(true, false); }
    void PlayReverse() { Internal_Play(false, false); }
    void Play(bool forward) { Internal_Play(forward, false); }
    void Play() { Internal_Play(IsForward(), false); }
    void Replay() { Internal_Play(IsForward(), true); }
    void Replay(bool forward) { Internal_Play(forward, true); }
    void ResetToBeginning();
    void Toggle();
    void TogglePlay();
    void Stop() { SetEnabled(false); }
    void Stop(bool resetToBeginning);
    void Active() { SetEnabled(true); }
    // Destroys the component at the end of the frame.
    void Kill();
    void Pause() { mPause = true; }
    void UnPause() { mPause = false; }
    void TogglePause() { mPause = !mPause; }
    bool IsPause() const { return mPause; }
    bool IsPlaying() const { return !mPause && enabled(); }
    bool IsRecycleable() const { return !isSequenced && isRecycleAble; }

    void SetupToBeginning();
    void SetupToEnd();
    void SetUpFactor(float f);
    // The eased factor the next update would produce; nothing changes.
    float GetNextFactor();
    void Sample(float f, bool isFinished) { OnUpdate(CalcFactorValue(f), isFinished); }
    float CalcFactorValue(float f) const;
    void ResetValue();

    AntiTweener* SetAutoKill(bool autoKill);
    AntiTweener* SetEasyType(AntiEaseMethod method);
    AntiTweener* SetDelay(float seconds);
    AntiTweener* SetLoopType(Style loopStyle);
    AntiTweener* SetRecycleAble(bool recycleAble);
    AntiTweener* SetOnFinished(FinishHandle action);
    AntiTweener* RemoveAllOnFinished();

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // One step of the tween: every frame while enabled, once before the first frame, at every
    // play and at the end of the frame it was enabled again in.
    void Update() override;
    void OnStart() override { Update(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { finishEvent.Clear(); }

protected:
    virtual void OnResetHandle() {}
    // Applies an eased factor.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void OnBeKilledHandle() {}

    void Internal_Play(bool forward, bool resetToBeginning);
    static void LogAddFailure(const TypeInfo& type);

private:
    float Delta() const;
    // Wraps or turns a factor by the style; true when PingPong turned it round.
    bool WrapFactor(float& f) const;
    Routine UpdateAtEndOfFrame();
    void StopUpdateRoutine();
    void Finish();
};

template <class T>
T* AntiTweener::Begin(GameObject* go, float duration) {
    static_assert(std::is_base_of_v<AntiTweener, T>);
    T* tween = nullptr;
    if (go) {
        for (T* candidate : go->GetComponents<T>())
            if (candidate->tweenGroup == 0 && !candidate->IsDestroyPending()) {
                tween = candidate;
                break;
            }
        // Through the registry, so that a type it cannot make fails here.
        if (!tween) tween = dynamic_cast<T*>(go->AddComponent(T::StaticType()));
    }
    if (!tween) {
        LogAddFailure(T::StaticType());
        return nullptr;
    }
    tween->ResetValue();
    tween->duration = duration;
    tween->SetEnabled(true);
    return tween;
}

}  // namespace kesh

KESH_ENUM_NAMES(kesh::AntiTweener::Style, "Once", "Loop", "PingPong")
KESH_ENUM_ENTRIES(kesh::AntiTweener::Direction, {"Reverse", -1}, {"Toggle", 0}, {"Forward", 1})
