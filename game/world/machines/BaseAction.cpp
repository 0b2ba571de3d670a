#include "game/world/machines/BaseAction.h"

#include "engine/core/Transform.h"
#include "game/world/machines/BaseState.h"
#include "game/world/machines/BaseTrigger.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::world {

namespace {

// The entry after `self` in `list`; an action the list does not hold hands over to the first.
BaseAction* NextIn(const std::vector<Ptr<BaseAction>>& list, const BaseAction* self) {
    size_t next = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == self) {
            next = i + 1;
            break;
        }
    return next < list.size() ? list[next].get() : nullptr;
}

// Depth first, each object before its children, inactive ones included. A nested condition
// action is listed but its subtree is its own sequence: listing it here too would run those
// actions twice.
void CollectNested(Transform* node, const ConditionAction* self, std::vector<Ptr<BaseAction>>& out) {
    bool nestedHolder = false;
    for (BaseAction* action : node->gameObject()->GetComponents<BaseAction>()) {
        if (action == self) continue;
        out.emplace_back(action);
        if (dynamic_cast<ConditionAction*>(action)) nestedHolder = true;
    }
    if (nestedHolder) return;
    for (int i = 0; i < node->childCount(); ++i) CollectNested(node->GetChild(i), self, out);
}

}  // namespace

void AdoptActions(BaseState& holder, const std::vector<Ptr<BaseAction>>& actions) {
    for (const auto& action : actions)
        if (action && !action->parentState && action.get() != &holder) action->parentState = Ptr<BaseState>(&holder);
}

void BaseAction::OnEnter() {
    BaseState::OnEnter();
    Invoke("Running", delayTime);
    if (!waitUntilFinish) DelayContinue();
}

void BaseAction::OnRunning() {
    BaseState::OnRunning();
    RunningLogic();
}

void BaseAction::OnRunOver() {
    BaseState::OnRunOver();
    // Without waitUntilFinish the hand-over was scheduled at entry; a second one here would run
    // the next action twice.
    if (waitUntilFinish) DelayContinue();
}

void BaseAction::RunningLogic() { InvokeBound(); }

void BaseAction::InvokeBound() { _boundEvent.Invoke(); }

void BaseAction::DelayContinue() { Invoke("Continue", waitTime); }

void BaseAction::Continue() {
    Exit();
    BaseState* parent = parentState.get();
    if (!parent) return;
    if (auto* trigger = dynamic_cast<BaseTrigger*>(parent)) {
        if (BaseAction* next = NextIn(trigger->Actions(), this)) next->Execute();
        return;
    }
    if (auto* holder = dynamic_cast<ConditionAction*>(parent)) {
        if (BaseAction* next = NextIn(holder->Actions(), this))
            next->Execute();
        else
            holder->RunOver();
    }
}

bool ConditionAction::CheckCondition() const { return GameStatusExtension::TypeToAllBool(statusParams); }

void ConditionAction::Awake() {
    BaseAction::Awake();
    OnAddState();
}

void ConditionAction::OnAddState() {
    baseActions.clear();
    for (BaseAction* action : GetComponents<BaseAction>())
        if (action != this) baseActions.emplace_back(action);
    for (int i = 0; i < transform()->childCount(); ++i) CollectNested(transform()->GetChild(i), this, baseActions);
    AdoptActions(*this, baseActions);
}

void ConditionAction::RunningLogic() {
    InvokeBound();
    if (CheckCondition() != isTrue) {
        RunOver();
        return;
    }
    if (!baseActions.empty() && baseActions.front()) baseActions.front()->Execute();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::BaseAction) {
    KESH_FIELDS(BaseAction, delayTime, waitTime, waitUntilFinish, _boundEvent);
    t.Method("Continue", &BaseAction::Continue);
}
KESH_TYPE(kesh::world::ConditionAction) { KESH_FIELDS(ConditionAction, baseActions, statusParams, isTrue); }
