#pragma once
// KeshPlayTween: plays every tween of one tween group on a target object (optionally with its
// descendants) in one direction, can switch the target on before and off after, and reports once
// when the last of those tweens has finished.

#include <optional>
#include <vector>

#include "engine/core/RunState.h"
#include "framework/core/app/BaseObject.h"
#include "framework/tween/components/KeshTweener.h"

namespace kesh {

class KeshPlayTween : public BaseObject {
    KESH_OBJECT(KeshPlayTween, BaseObject)
public:
    enum class ResetOnPlay { ContinueFromCurrent, RestartTween, RestartIfNotPlaying };
    enum class EnableCondition { DoNothing, EnableThenPlay };
    enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

    // The player whose finished callbacks are running.
    static Ptr<KeshPlayTween>& current() { return Run().current; }

    // None: the player's own object (filled in when it starts).
    Ptr<GameObject> tweenTarget;
    int tweenGroup = 0;
    KeshTweener::Direction playDirection = KeshTweener::Direction::Forward;
    ResetOnPlay onActivation = ResetOnPlay::ContinueFromCurrent;
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    bool includeChildren = false;
    FinishedCallbackList onFinished;
    // The tweeners found by the last play, until the switch-off check has looked at them.
    std::optional<std::vector<Ptr<KeshTweener>>> mTweens;
    int mActive = 0;

    GameObject* TweenTarget() const { return tweenTarget ? tweenTarget.get() : gameObject(); }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Stop() { Stop(false); }
    void Stop(bool resetToBegining);
    void Toggle();
    void SetUpFactor(float factor);
    void SetupToBeginning();
    void SetupToEnd();
    void SetTweenDelay(float delay);
    void AddTweenDelay(float delay);

    // The tweeners of the target (with includeChildren those of its active descendants too).
    std::vector<KeshTweener*> GetTweeners() const;
    // Those of them in tweenGroup.
    std::vector<KeshTweener*> GetGroupTweeners() const;

    void AddOnFinished(const TweenCallback& callback) { onFinished.Add(callback, false); }
    void SetOnFinished(const TweenCallback& callback) { onFinished.Set(callback); }
    void RemoveOnFinished(const TweenCallback& callback) { onFinished.Remove(callback); }
    void RemoveAllOnFinished() { onFinished.Clear(); }

    void OnStart() override;
    // The switch-off check after a play.
    void Update() override;

private:
    void OnFinished();
    // Left on the tweeners after plays, so it checks that the player still lives.
    TweenCallback Hook() {
        return TweenCallback(this, "KeshPlayTween.OnFinished", [self = Ptr<KeshPlayTween>(this)] {
            if (self) self->OnFinished();
        });
    }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<KeshPlayTween> current;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::KeshPlayTween::ResetOnPlay, "ContinueFromCurrent", "RestartTween", "RestartIfNotPlaying")
KESH_ENUM_NAMES(kesh::KeshPlayTween::EnableCondition, "DoNothing", "EnableThenPlay")
KESH_ENUM_ENTRIES(kesh::KeshPlayTween::DisableCondition, {"DisableAfterReverse", -1}, {"DoNotDisable", 0}, {"DisableAfterForward", 1})
