#include "game/world/machines/BaseState.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/machines/BaseTrigger.h"
#include "game/world/GameHelper.h"
#include "game/world/WorldServices.h"
#include "game/world/levels/LevelChangeSeam.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/PlayerData.h"

namespace kesh::world {

// ---- actions ------------------------------------------------------------------------------------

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

}  // namespace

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

namespace {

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

// ---- triggers -----------------------------------------------------------------------------------

void BaseTrigger::Awake() {
    BaseState::Awake();
    OnAddState();
}

void BaseTrigger::OnEnter() {
    BaseState::OnEnter();
    if (!baseActions.empty() && baseActions.front()) baseActions.front()->Execute();
    RunOver();
}

void BaseTrigger::OnAddState() {
    // Only direct children count, so the walk stops there. The trigger is waking, so it is active;
    // a child counts when it is active itself (its own wake may come after this one).
    baseActions.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        GameObject* child = transform()->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        for (BaseAction* action : child->GetComponents<BaseAction>()) baseActions.emplace_back(action);
    }
    AdoptActions(*this, baseActions);
}

void StatusTrigger::Awake() {
    BaseTrigger::Awake();
    if (triggerType & Awake_) CheckExecute();
}

void StatusTrigger::OnEnable() {
    RegisterSaveTypeEvent();
    if (triggerType & Enable) CheckExecute();
}

void StatusTrigger::Start() {
    if (triggerType & Start_) CheckExecute();
}

void StatusTrigger::OnDisable() {
    DeleteSaveTypeEvent();
    if (triggerType & Disable) CheckExecute();
}

bool StatusTrigger::IsStatus() const { return GameStatusExtension::TypeToAllBool(statusParams); }

void StatusTrigger::CheckStatus() {
    if (IsStatus() == condition) Execute();
}

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void StatusTrigger::ListenTo(bool add) {
    const EventHandle<> handler(this, &StatusTrigger::CheckExecute);
    for (const StatusParam& param : statusParams) {
        if (IsBlank(param.id)) continue;
        if (add)
            GameStatusExtension::AddConfigEvent(param, handler);
        else
            GameStatusExtension::RemoveConfigEvent(param, handler);
    }
}

void StatusTrigger::RegisterSaveTypeEvent() { ListenTo(true); }
void StatusTrigger::DeleteSaveTypeEvent() { ListenTo(false); }

void StatusTrigger::OnValueChanged() {
    std::string name = "Trigger:";
    for (const StatusParam& param : statusParams)
        name += "-" + param.id + "-" + GameHelper::GetConditionTextForSaveType(param.type) + "-" + param.ValueStr();
    name += "为";
    name += condition ? "True" : "False";
    gameObject()->name = name;
}

namespace {

bool StripDragging() {
    IGameModeGate* gates = WorldServices::Gates();
    return gates && gates->ScrollDraging();
}

}  // namespace

void YearTrigger::CheckExecute() {
    if (Singleton<PlayerData>::Instance().CurLevel().levelName == yearId && !StripDragging()) CheckStatus();
}

void YearTrigger::CheckLevel(const std::string& /*before*/, const std::string& now) {
    if (now == yearId) CheckStatus();
}

void YearTrigger::RegisterSaveTypeEvent() {
    StatusTrigger::RegisterSaveTypeEvent();
    LevelChangeSeam::onLevelChanged().Add(LevelChangeSeam::Handler(this, &YearTrigger::CheckLevel));
}

void YearTrigger::DeleteSaveTypeEvent() {
    StatusTrigger::DeleteSaveTypeEvent();
    LevelChangeSeam::onLevelChanged().Remove(LevelChangeSeam::Handler(this, &YearTrigger::CheckLevel));
}

void YearTrigger::OnValueChanged() {
    std::string name = "Trigger:" + yearId;
    for (const StatusParam& param : statusParams) name += "-" + std::string(EnumToString(param.type)) + param.id + "-" + param.ValueStr();
    gameObject()->name = name;
}

void SpineEventTrigger::Awake() {
    BaseTrigger::Awake();
    Component* skeleton = target ? static_cast<Component*>(target.get()) : static_cast<Component*>(target2.get());
    eventName = target ? spineEventName : spineEventName2;
    if (!skeleton) return;
    _spineEntity = std::make_unique<SpineEntity>(skeleton);
    const BaseSkCtl* controller = _spineEntity->Controller();
    const skeleton::Skeleton* data = controller ? controller->CurrentSkeleton() : nullptr;
    hasEvent = data && data->Data().FindEvent(eventName) != nullptr;
}

void SpineEventTrigger::OnEnable() {
    if (_spineEntity && hasEvent) _spineEntity->AddAnimationEventListener(SpineEventHandle(this, &SpineEventTrigger::HandleEvent));
}

void SpineEventTrigger::OnDisable() {
    if (_spineEntity) _spineEntity->RemoveAnimationEventListener(SpineEventHandle(this, &SpineEventTrigger::HandleEvent));
}

void SpineEventTrigger::OnDestroy() { _spineEntity.reset(); }

void SpineEventTrigger::HandleEvent(const SpineEventData& event) {
    if (hasEvent && event.eventName == eventName) Execute();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::BaseState) {
    KESH_FIELDS(BaseState, typeDir, executeType, parentState, statePfbs);
    t.Method("Execute", &BaseState::Execute);
    t.Method("Running", &BaseState::Running);
    t.Method("RunOver", &BaseState::RunOver);
    t.Method("Exit", &BaseState::Exit);
}
KESH_TYPE(kesh::world::BaseStateMachine) {}
KESH_TYPE(kesh::world::DefaultStateMachine) {}
KESH_TYPE(kesh::world::StateTool) {}

KESH_TYPE(kesh::world::BaseAction) {
    KESH_FIELDS(BaseAction, delayTime, waitTime, waitUntilFinish, _boundEvent);
    t.Method("Continue", &BaseAction::Continue);
}
KESH_TYPE(kesh::world::ConditionAction) { KESH_FIELDS(ConditionAction, baseActions, statusParams, isTrue); }

KESH_TYPE(kesh::world::BaseTrigger) { KESH_FIELDS(BaseTrigger, baseActions); }
KESH_TYPE(kesh::world::StatusTrigger) {
    KESH_FIELDS(StatusTrigger, condition, statusParams, triggerType);
    t.Method("CheckExecute", &StatusTrigger::CheckExecute);
}
KESH_TYPE(kesh::world::YearTrigger) { KESH_FIELDS(YearTrigger, yearId); }
KESH_TYPE(kesh::world::SpineEventTrigger) { KESH_FIELDS(SpineEventTrigger, target, spineEventName, target2, spineEventName2); }
