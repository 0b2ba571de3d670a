#pragma once
// The actions a SimpleState is composed of (states themselves), and the trigger that changes a
// machine's state: AnimAction loops an idle animation, LazyAnimAction plays a random one-shot
// "lazy" animation now and then between random idle loops, TriggerAction turns triggers on while
// entered, ChangeStateTrigger changes a machine's state from a trigger chain.

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/actions/KeshStateMachine.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh::Integration::StateMachine {

// The base of the actions (not the game's scene state machine action of the same name).
class BaseAction : public BaseKeshState {
    KESH_OBJECT(BaseAction, BaseKeshState)
};

// The skeleton component of an action: on skAnim's object (the action's own when unset), looked up once.
class SkeletonActionTarget {
public:
    Component* Get(Component* owner, Ptr<Component>& skAnim);

private:
    Ptr<Component> _animation;
};

class AnimAction : public BaseAction {
    KESH_OBJECT(AnimAction, BaseAction)
public:
    Ptr<Component> skAnim;
    std::string idleAnim;

    Component* Animation() { return _animation.Get(this, skAnim); }
    void OnEnterHandle() override;
    void OnDestroyed() override;

private:
    SkeletonActionTarget _animation;
};

class TriggerAction : public BaseAction {
    KESH_OBJECT(TriggerAction, BaseAction)
public:
    std::vector<Ptr<TriggerObject>> triggers;
    bool offTriggersWhenExit = false;
    CallbackList<> exitEvent;

    void OnEnterHandle() override;
    void OnExitHandle() override;
};

namespace Actions {

class LazyAnimAction : public BaseAction {
    KESH_OBJECT(LazyAnimAction, BaseAction)
public:
    Ptr<Component> skAnim;
    std::vector<std::string> idleAnims;
    std::vector<std::string> lazyAnims;
    float randomTimeMin = 3;  // seconds
    float randomTimeMax = 5;  // seconds
    bool keepMixOnEnter = true;
    // Seed of the picks; 0 picks by the clock.
    int seed = 0;

    Component* Animation() { return _animation.Get(this, skAnim); }
    bool HasLazyAnim() const { return !lazyAnims.empty(); }

    // Advances the seed and plays a lazy animation once.
    void PlayLazyAnim();
    // Loops an idle animation picked with the current seed, so lazy i pairs with idle i.
    void PlayNormalAnim();
    void LazyAnimFinish();
    void StartDelayLazy();
    void CloseLazyDelay() { CancelInvoke("PlayLazyAnim"); }

    void OnEnterHandle() override;
    void OnExitHandle() override { CloseLazyDelay(); }
    void OnDestroyed() override;

private:
    SkeletonActionTarget _animation;
};

}  // namespace Actions

}  // namespace kesh::Integration::StateMachine

namespace kesh {

class ChangeStateTrigger : public TriggerObject {
    KESH_OBJECT(ChangeStateTrigger, TriggerObject)
public:
    Ptr<KeshStateMachine> stateMachine;
    int newIndex = 0;
    bool justUnlock = false;
    // Exit first, so the target state is entered again even when it is current.
    bool forceEnter = false;
    CallbackList<> onStateFinish;
    bool isRegister = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void OnStateFinishHandle(int index);
    void RemoveRegister();
    void OnDestroyed() override;
};

}  // namespace kesh
