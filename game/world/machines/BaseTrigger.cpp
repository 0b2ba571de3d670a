/*
 * Triggers gather their actions at wake and start a sequence by executing its first action; from
 * there BaseAction::Continue passes control along the list. A status trigger subscribes
 * CheckExecute on enable and unsubscribes on disable, and its life-cycle moments go through that
 * same method. The year trigger overrides it to add a level test, and the skeleton trigger listens
 * to an animation instead. Waking must come first, since it fills the list and finds the skeleton.
 */
#include "game/world/machines/BaseTrigger.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "game/world/GameHelper.h"
#include "game/world/levels/LevelChangeSeam.h"
#include "game/world/machines/BaseAction.h"
#include "game/world/machines/BaseState.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/PlayerData.h"
#include "game/world/WorldServices.h"

namespace kesh::world {

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// With no gate bound the strip counts as not dragged, so year triggers still test.
bool StripDragging() {
    IGameModeGate* gates = WorldServices::Gates();
    return gates && gates->ScrollDraging();
}

}  // namespace

void BaseTrigger::Awake() {
    BaseState::Awake();
    OnAddState();
}

void BaseTrigger::OnEnter() {
    BaseState::OnEnter();
    if (!baseActions.empty() && baseActions.front()) baseActions.front()->Execute();
    // The trigger runs over once the first action has been executed, not when the sequence ends;
    // Continue never reports the end back to a trigger.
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
    // Continue finds the next action through parentState, so an action without a holder would end
    // the sequence after itself.
    AdoptActions(*this, baseActions);
}

void StatusTrigger::Awake() {
    BaseTrigger::Awake();
    // The moments are bits and can be combined: 5 is Awake_ plus Start_, which tests at both and
    // not on enable.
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

void StatusTrigger::ListenTo(bool add) {
    // CheckExecute is virtual, so a YearTrigger gets its own level test here. Removal walks the
    // current list, so statusParams must stay the same between enable and disable.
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

// A status change in another level is dropped here; CheckLevel makes up for it by testing on
// arrival, without regard to dragging.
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
    // `target` wins over `target2`, and each goes with its own event name. With neither set no
    // entity is made and the trigger never starts from an event.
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
    // The listener receives events of other names too, so the name is compared at each one.
    if (hasEvent && event.eventName == eventName) Execute();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::BaseTrigger) { KESH_FIELDS(BaseTrigger, baseActions); }
KESH_TYPE(kesh::world::StatusTrigger) {
    KESH_FIELDS(StatusTrigger, condition, statusParams, triggerType);
    t.Method("CheckExecute", &StatusTrigger::CheckExecute);
}
KESH_TYPE(kesh::world::YearTrigger) { KESH_FIELDS(YearTrigger, yearId); }
KESH_TYPE(kesh::world::SpineEventTrigger) { KESH_FIELDS(SpineEventTrigger, target, spineEventName, target2, spineEventName2); }
