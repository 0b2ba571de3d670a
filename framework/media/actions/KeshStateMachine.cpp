/*
 * Runs the change from one state to the next: exit the old, record both, enter the new, then raise
 * OnStateChanged. Frame and physics updates go to the current state alone, while it is
 * controllable. A state reports its end through FinishState, which only raises an event; choosing
 * the next state is left to listeners.
 */
#include "framework/media/actions/KeshStateMachine.h"

#include "engine/core/Debug.h"
#include "framework/data/FileControll.h"

namespace kesh {

bool BaseKeshState::Controllable() const { return enabled() && gameObject()->activeSelf(); }

void BaseKeshState::Internal_Enter(KeshStateMachine* machine, StateProperty property) {
    if (!Controllable() || isEnter) return;
    // Property and machine are set before the handler runs, because SimpleState passes both on to
    // its actions from there. Setting isEnter first makes a repeated enter from inside the handler
    // do nothing.
    enterProperty = property;
    stateMachine = machine;
    isEnter = true;
    OnEnterHandle();
    hasEntered = true;
}

void BaseKeshState::Internal_Exit() {
    if (!Controllable() || !isEnter) return;
    // Cleared before the handler, so an exit requested from within it is ignored.
    isEnter = false;
    OnExitHandle();
}

void BaseKeshState::FinishState() {
    if (stateMachine) stateMachine->FinishState(this);
}

void KeshStateMachine::ExitState(BaseKeshState* state) {
    if (!state->Controllable() || !state->isEnter) return;
    state->isEnter = false;
    state->OnExitHandle();
}

void KeshStateMachine::ChangeState(int index, bool justUnlock) {
    // An index out of range and an empty list entry both give null; either is logged and the
    // current state stays.
    if (BaseKeshState* state = GetState(index)) {
        ChangeState(state, justUnlock);
        return;
    }
    Debug::LogError(gameObject()->name + "找不到状态：" + std::to_string(index), this);
}

void KeshStateMachine::ChangeState(BaseKeshState* state, bool justUnlock) {
    if (!enabled()) return;
    if (currentState) {
        // Changing to the current state neither exits nor enters it again, and raises no event.
        if (currentState.get() == state) return;
        ExitState(currentState.get());
    }
    lastState = currentState;
    // Set before entering, so a state that finishes inside its enter handler already counts as
    // current.
    currentState = state;
    // Clearing the state ends here, without OnStateChanged.
    if (!state) return;
    if (Keshgame::LogUtil::LogStateMechine()) Debug::Log(gameObject()->name + "改变状态：" + state->gameObject()->name, this);
    state->Internal_Enter(this, BaseKeshState::StateProperty{justUnlock});
    OnStateChanged.Invoke();
}

BaseKeshState* KeshStateMachine::GetState(int index) const {
    if (index < 0 || index >= static_cast<int>(totalStates.size())) return nullptr;
    return totalStates[static_cast<size_t>(index)].get();
}

void KeshStateMachine::Exit() {
    if (!currentState) return;
    ExitState(currentState.get());
    currentState.reset();
}

void KeshStateMachine::FinishState(BaseKeshState* state) {
    // The index is -1 when the current state is not in totalStates.
    if (currentState && currentState.get() == state) OnStateFinished.Invoke(CurrentIndex());
}

int KeshStateMachine::IndexOf(const BaseKeshState* state) const {
    if (!state) return -1;
    for (size_t i = 0; i < totalStates.size(); ++i)
        if (totalStates[i].get() == state) return static_cast<int>(i);
    return -1;
}

void KeshStateMachine::OnStart() {
    BaseObject::OnStart();
    // A state chosen before start is kept. The sign test keeps a negative index, meaning no first
    // state, from being logged as an error.
    if (!currentState && firstStateIndex >= 0) ChangeState(firstStateIndex, false);
}

void KeshStateMachine::Update() {
    // A current state that is not controllable misses its updates but stays current.
    if (enabled() && currentState && currentState->Controllable()) currentState->OnUpdateHandle();
}

void KeshStateMachine::FixedUpdate() {
    if (enabled() && currentState && currentState->Controllable()) currentState->OnFixedUpdateHandle();
}

}  // namespace kesh

KESH_TYPE(kesh::BaseKeshState) {}

KESH_TYPE(kesh::SpineEditorData) {
    using D = kesh::SpineEditorData;
    KESH_FIELDS(D, stateName, anim, isLoop, useLazyAnim, createTriggerAction, createBindArea, autoBackState, backState);
}

KESH_TYPE(kesh::KeshStateMachine) {
    using M = kesh::KeshStateMachine;
    KESH_FIELDS(M, stateParent, totalStates, firstStateIndex, spineAnim, editorDatas);
    // The cast picks one of three overloads.
    t.Method("ChangeState", static_cast<void (M::*)(int)>(&M::ChangeState));
    t.Method("SetToFirstState", &M::SetToFirstState);
    t.Method("Exit", &M::Exit);
}

KESH_TYPE(kesh::SimpleState) { KESH_FIELDS(kesh::SimpleState, actions, talkStateIndex); }
