#pragma once
// A small state machine assembled from components: KeshStateMachine holds an array of
// BaseKeshState components, keeps exactly one current, delivers frame and physics-step updates to
// it and reports changes and finishes. SimpleState enters, updates and exits its actions with itself.

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class KeshStateMachine;

class BaseKeshState : public BaseObject {
    KESH_OBJECT(BaseKeshState, BaseObject)
public:
    struct StateProperty {
        bool justUnlock = false;
    };

    bool isEnter = false;
    // The enter handling has completed at least once.
    bool hasEntered = false;
    // The machine that entered it last.
    Ptr<KeshStateMachine> stateMachine;
    StateProperty enterProperty;

    bool IsEnter() const { return isEnter; }
    bool HasEntered() const { return hasEntered; }
    KeshStateMachine* CurrentStateMachine() const { return stateMachine.get(); }
    const StateProperty& EnterProperty() const { return enterProperty; }

    virtual void OnEnterHandle() {}
    virtual void OnUpdateHandle() {}
    virtual void OnFixedUpdateHandle() {}
    virtual void OnExitHandle() {}
    // Enabled, and its own object active (its own flag, not the hierarchy's).
    virtual bool Controllable() const;
    virtual bool HasAction() const { return true; }

    void Internal_Enter(KeshStateMachine* machine, StateProperty property);
    void Internal_Execute() {
        if (Controllable()) OnUpdateHandle();
    }
    void Internal_FixedExcute() {
        if (Controllable()) OnFixedUpdateHandle();
    }
    void Internal_Exit();
    void FinishState();

    // Each set entry, in list order, with this state's machine and enter property.
    template <class S>
    void DoStatesEnter(const std::vector<Ptr<S>>& targets) {
        for (const auto& s : targets)
            if (s) s->Internal_Enter(stateMachine.get(), enterProperty);
    }
    template <class S>
    void DoStatesExit(const std::vector<Ptr<S>>& targets) {
        for (const auto& s : targets)
            if (s) s->Internal_Exit();
    }
    template <class S>
    void DoStatesUpdate(const std::vector<Ptr<S>>& targets) {
        for (const auto& s : targets)
            if (s) s->Internal_Execute();
    }
    template <class S>
    void DoStatesFixedUpdate(const std::vector<Ptr<S>>& targets) {
        for (const auto& s : targets)
            if (s) s->Internal_FixedExcute();
    }
};

// Editor data from which the editor generates states; not used at run time.
class SpineEditorData : public Record {
    KESH_OBJECT(SpineEditorData, Record)
public:
    std::string stateName;
    std::string anim;
    bool isLoop = false;
    bool useLazyAnim = false;
    bool createTriggerAction = false;
    bool createBindArea = false;
    bool autoBackState = false;
    int backState = 0;
};

class KeshStateMachine : public BaseObject {
    KESH_OBJECT(KeshStateMachine, BaseObject)
public:
    // Editor data.
    Ptr<Transform> stateParent;
    std::vector<Ptr<BaseKeshState>> totalStates;
    // Entered before the machine's first frame; negative for none.
    int firstStateIndex = 0;
    Event<void()> OnStateChanged;
    Event<void(int)> OnStateFinished;
    // Editor data.
    Ptr<Component> spineAnim;
    std::vector<SpineEditorData> editorDatas;
    Ptr<BaseKeshState> currentState;
    // The state that was current before the last change.
    Ptr<BaseKeshState> lastState;

    void ChangeState(int index) { ChangeState(index, false); }
    void ChangeState(int index, bool justUnlock);
    // None leaves the machine without a state.
    void ChangeState(BaseKeshState* state, bool justUnlock);
    BaseKeshState* GetState(int index) const;
    void SetToFirstState() { ChangeState(firstStateIndex, false); }
    // Leaves the machine without a state; lastState is kept.
    void Exit();
    // Raises OnStateFinished with the current index when `state` is current.
    void FinishState(BaseKeshState* state);
    int CurrentIndex() const { return IndexOf(currentState.get()); }
    int LastIndex() const { return IndexOf(lastState.get()); }
    BaseKeshState* CurrentState() const { return currentState.get(); }
    BaseKeshState* LastState() const { return lastState.get(); }
    bool EqualsCurrentState(const BaseKeshState* state) const { return currentState && currentState.get() == state; }

    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;

private:
    int IndexOf(const BaseKeshState* state) const;
    // The exit step of a change: only a state that is controllable and entered is exited.
    static void ExitState(BaseKeshState* state);
};

class SimpleState : public BaseKeshState {
    KESH_OBJECT(SimpleState, BaseKeshState)
public:
    std::vector<Ptr<BaseKeshState>> actions;
    int talkStateIndex = -1;

    void OnEnterHandle() override { DoStatesEnter(actions); }
    void OnUpdateHandle() override { DoStatesUpdate(actions); }
    void OnFixedUpdateHandle() override { DoStatesFixedUpdate(actions); }
    void OnExitHandle() override { DoStatesExit(actions); }
    bool HasAction() const override { return talkStateIndex >= 0; }
};

}  // namespace kesh
