/*
 * Implements small triggers that each do one thing when turned on or off, plus starters that fire
 * lists of them. Most turn-on handlers call TriggerObject::TurnOnHandle first and then act; those
 * acting on other triggers mostly go through TurnTriggerList, which is how chains form. State kept
 * between on and off, such as saved sorting values or the sequence index, lives in the trigger's
 * own fields.
 */
#include "framework/media/triggers/TriggerKinds.h"

#include "engine/core/Debug.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"

namespace kesh {

void TurnTriggerList(const std::vector<Ptr<TriggerObject>>& triggers, bool on) {
    // Works on a copy because turning a trigger on or off can run code that changes the source
    // list. Entries added meanwhile are not visited in this pass, and removed ones still are.
    auto snapshot = triggers;
    for (auto& trigger : snapshot) {
        if (!trigger) continue;
        if (on)
            trigger->TurnOn();
        else
            trigger->TurnOff();
    }
}

namespace {

// Sets both flags, so a trigger can be turned on while already on and off while already off.
void MakeMulti(TriggerObject& trigger) {
    trigger.multiTurnOn = true;
    trigger.multiTurnOff = true;
}

}  // namespace

void ActiveTrigger::OnAwake() { MakeMulti(*this); }
void ActiveTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    SetShow(true);
}
void ActiveTrigger::TurnOffHandle() { SetShow(false); }
// Turning on passes true and turning off passes false. With show = false, turning on gives true ==
// false and hides the target, and turning off shows it. An unset target is replaced by the own
// object and stays so.
void ActiveTrigger::SetShow(bool isShow) {
    if (!target) target = Ptr<GameObject>(gameObject());
    if (target) target->SetActive(isShow == show);
}

// Only records the state; TriggerByBusy reads it through IsBusy to choose its list.
void BusyTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    isBusy = true;
}
void BusyTrigger::TurnOffHandle() { isBusy = false; }

void ChangeParentTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // The second argument asks to keep the world placement, so setPositionZero = true passes false
    // and the local values stay.
    if (target) target->SetParent(newParent.get(), !setPositionZero);
}

// Each old value is saved just before it is overwritten, and only for the parts being changed. An
// empty sortingLayer leaves the layer alone.
void ChangeSortingTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (!targetRender) return;
    if (!sortingLayer.empty()) {
        oldSortingName = targetRender->sortingLayerName;
        targetRender->sortingLayerName = sortingLayer;
    }
    if (overrideOrder) {
        oldSortingOrder = targetRender->sortingOrder;
        targetRender->sortingOrder = sortingOrder;
    }
}
// Puts back what the turn-on saved. With an order of 2 and sortingOrder 5, turning on writes 5 and
// turning off writes 2. The order depends on overrideOrder as it is now, so the flag should not
// change in between.
void ChangeSortingTrigger::TurnOffHandle() {
    if (!targetRender) return;
    if (!oldSortingName.empty()) targetRender->sortingLayerName = oldSortingName;
    if (overrideOrder) targetRender->sortingOrder = oldSortingOrder;
}

void KeshMessage::OnAwake() { MakeMulti(*this); }
void KeshMessage::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    handles.Invoke();
}

void EnableTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    Apply(enable);
}
// Writes the opposite of enable, not the state each script had before, so a script that already
// matched enable is flipped too.
void EnableTrigger::TurnOffHandle() { Apply(!enable); }
void EnableTrigger::Apply(bool value) {
    for (auto& script : scripts)
        if (script) script->SetEnabled(value);
}

void GotoLevelTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // Without a level the fade would leave the screen dark for good.
    if (level.empty()) {
        Debug::LogError("GotoLevelTrigger: 关卡名为空 " + ObjectText(this));
        return;
    }
    if (!useEffect) {
        OnChangeHandle();
        return;
    }
    // The fade can outlast this trigger, so the callback captures a Ptr instead of a raw this. It
    // is tested again after TurnOff, which can run code that destroys the trigger.
    Ptr<GotoLevelTrigger> self(this);
    auto faded = [self] {
        if (!self) return;
        self->TurnOff();
        if (self) self->OnChangeHandle();
    };
    if (lightToDark())
        lightToDark()(effectDuration, faded);
    else if (KeshManager* root = KeshManager::Current())
        root->LightToDark(effectDuration, faded);
    else
        faded();
}
void GotoLevelTrigger::OnChangeHandle() {
    // Needed here as well because Change reaches this method without passing the check in
    // TurnOnHandle.
    if (level.empty()) return;
    if (gotoLevel())
        gotoLevel()(level);
    else if (KeshManager* root = KeshManager::Current())
        root->GotoLevel(level);
}

void PlayTriggers::OnAwake() { MakeMulti(*this); }
void PlayTriggers::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    TurnTriggerList(triggers, !reverse);
}

void RandomTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (triggers.empty()) return;
    int index = Random::Shared().Range(0, static_cast<int>(triggers.size()));
    if (auto& picked = triggers[static_cast<size_t>(index)]) picked->TurnOn();
}

// The index limit holds even with multiTurnOn, so a used-up sequence stays refused until
// ResetData. Without multiTurnOn, it must also be turned off, for instance by Finish, between
// steps.
bool SequenceTrigger::CanTurnOn() { return curIndex < TriggerCount() && (multiTurnOn || !isTurnOn); }
void SequenceTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (curIndex >= TriggerCount()) return;
    // Moved on before the entry runs, so an entry that turns this sequence on again gets the next
    // index instead of repeating itself. With three entries the indexes are 0, 1 and 2.
    int index = curIndex++;
    DoTrigger(index);
}
void SequenceTrigger::DoTrigger(int index) {
    // DoTrigger is also registered by name and takes any index, so it checks the range itself;
    // calling it directly leaves curIndex unchanged.
    if (index < 0 || index >= TriggerCount()) return;
    if (auto& entry = triggers[static_cast<size_t>(index)]) entry->TurnOn();
}

// Sets multiTurnOn alone, so unlike MakeMulti it leaves multiTurnOff as it was.
void TriggerByBusy::OnAwake() { multiTurnOn = true; }
void TriggerByBusy::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (busyTrigger && busyTrigger->IsBusy())
        afterHandles.Invoke();
    else
        beforeHandles.Invoke();
}

void TriggerByTriggers::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    for (auto& condition : conditions)
        if (condition && condition->IsTurnOn()) return;
    TurnTriggerList(triggers, true);
}

void WaitTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // Cancelling first makes a repeated turn-on restart the wait rather than leave two pending
    // calls. With randomWait, delay is ignored and the time is drawn between delayMin and
    // delayMax.
    CancelInvoke("DoTrigger");
    Invoke("DoTrigger", randomWait ? Random::Shared().Range(delayMin, delayMax) : delay);
}
void WaitTrigger::TurnOffHandle() { CancelInvoke("DoTrigger"); }
// Disabling also drops the pending call, so the triggers do not fire from a disabled component.
void WaitTrigger::OnDisabled() { CancelInvoke("DoTrigger"); }
void WaitTrigger::DoTrigger() { TurnTriggerList(triggers, true); }

void TriggerOnAwake::OnAwake() {
    if (isFrameworkReady() ? !isFrameworkReady()() : !KeshManager::IsReady()) return;
    TurnTriggerList(triggers, true);
}

void TriggerOnStart::OnStart() { TurnTriggerList(triggers, true); }

void TriggerFromLevel::OnStart() {
    auto* module = LevelControlModule::instance().get();
    if (!module) return;
    // The empty check keeps an unset fromLevel from matching an empty last level, so
    // beforeTriggers is chosen then.
    bool cameFrom = !fromLevel.empty() && fromLevel == module->LastLevel();
    TurnTriggerList(cameFrom ? afterTriggers : beforeTriggers, true);
}

}  // namespace kesh

KESH_TYPE(kesh::ActiveTrigger) {
    using T = kesh::ActiveTrigger;
    KESH_FIELDS(T, show, target);
    t.Method("SetShow", &T::SetShow);
}
KESH_TYPE(kesh::BusyTrigger) { KESH_FIELDS(kesh::BusyTrigger, isBusy); }
KESH_TYPE(kesh::ChangeParentTrigger) {
    using T = kesh::ChangeParentTrigger;
    KESH_FIELDS(T, target, newParent, setPositionZero);
}
KESH_TYPE(kesh::ChangeSortingTrigger) {
    using T = kesh::ChangeSortingTrigger;
    KESH_FIELDS(T, targetRender, sortingLayer, overrideOrder, sortingOrder, oldSortingName, oldSortingOrder);
}
KESH_TYPE(kesh::KeshMessage) { KESH_FIELDS(kesh::KeshMessage, handles); }
KESH_TYPE(kesh::EnableTrigger) { KESH_FIELDS(kesh::EnableTrigger, scripts, enable); }
KESH_TYPE(kesh::GotoLevelTrigger) {
    using T = kesh::GotoLevelTrigger;
    KESH_FIELDS(T, level, useEffect, effectDuration);
    t.Method("Change", &T::Change);
}
KESH_TYPE(kesh::PlayTriggers) { KESH_FIELDS(kesh::PlayTriggers, triggers, reverse); }
KESH_TYPE(kesh::RandomTrigger) { KESH_FIELDS(kesh::RandomTrigger, triggers); }
KESH_TYPE(kesh::SequenceTrigger) {
    using T = kesh::SequenceTrigger;
    KESH_FIELDS(T, triggers, curIndex);
    t.Method("DoTrigger", &T::DoTrigger);
    t.Method("Finish", &T::Finish);
    t.Method("ResetData", &T::ResetData);
}
KESH_TYPE(kesh::TriggerByBusy) {
    using T = kesh::TriggerByBusy;
    KESH_FIELDS(T, busyTrigger, beforeHandles, afterHandles);
}
KESH_TYPE(kesh::TriggerByTriggers) { KESH_FIELDS(kesh::TriggerByTriggers, conditions, triggers); }
KESH_TYPE(kesh::WaitTrigger) {
    using T = kesh::WaitTrigger;
    KESH_FIELDS(T, delay, randomWait, delayMin, delayMax, triggers);
    // This name must match the string that WaitTrigger passes to Invoke and CancelInvoke.
    t.Method("DoTrigger", &T::DoTrigger);
}
KESH_TYPE(kesh::TriggerOnAwake) { KESH_FIELDS(kesh::TriggerOnAwake, triggers); }
KESH_TYPE(kesh::TriggerOnStart) { KESH_FIELDS(kesh::TriggerOnStart, triggers); }
KESH_TYPE(kesh::TriggerFromLevel) {
    using T = kesh::TriggerFromLevel;
    KESH_FIELDS(T, fromLevel, beforeTriggers, afterTriggers);
}
