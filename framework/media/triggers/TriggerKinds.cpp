#include "framework/media/triggers/TriggerKinds.h"

#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"

namespace kesh {

void TurnTriggerList(const std::vector<Ptr<TriggerObject>>& triggers, bool on) {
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
void ActiveTrigger::SetShow(bool isShow) {
    if (!target) target = Ptr<GameObject>(gameObject());
    if (target) target->SetActive(isShow == show);
}

void BusyTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    isBusy = true;
}
void BusyTrigger::TurnOffHandle() { isBusy = false; }

void ChangeParentTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (target) target->SetParent(newParent.get(), !setPositionZero);
}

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
void EnableTrigger::TurnOffHandle() { Apply(!enable); }
void EnableTrigger::Apply(bool value) {
    for (auto& script : scripts)
        if (script) script->SetEnabled(value);
}

void GotoLevelTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (!useEffect) {
        OnChangeHandle();
        return;
    }
    Ptr<GotoLevelTrigger> self(this);
    auto faded = [self] {
        if (!self) return;
        self->TurnOff();
        if (self) self->OnChangeHandle();
    };
    if (lightToDark)
        lightToDark(effectDuration, faded);
    else if (KeshManager* root = KeshManager::Current())
        root->LightToDark(effectDuration, faded);
    else
        faded();
}
void GotoLevelTrigger::OnChangeHandle() {
    if (level.empty()) return;
    if (gotoLevel)
        gotoLevel(level);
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

bool SequenceTrigger::CanTurnOn() { return curIndex < TriggerCount() && (multiTurnOn || !isTurnOn); }
void SequenceTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (curIndex >= TriggerCount()) return;
    int index = curIndex++;
    DoTrigger(index);
}
void SequenceTrigger::DoTrigger(int index) {
    if (index < 0 || index >= TriggerCount()) return;
    if (auto& entry = triggers[static_cast<size_t>(index)]) entry->TurnOn();
}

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
    CancelInvoke("DoTrigger");
    Invoke("DoTrigger", randomWait ? Random::Shared().Range(delayMin, delayMax) : delay);
}
void WaitTrigger::TurnOffHandle() { CancelInvoke("DoTrigger"); }
void WaitTrigger::OnDisabled() { CancelInvoke("DoTrigger"); }
void WaitTrigger::DoTrigger() { TurnTriggerList(triggers, true); }

void TriggerOnAwake::OnAwake() {
    if (isFrameworkReady ? !isFrameworkReady() : !KeshManager::IsReady()) return;
    TurnTriggerList(triggers, true);
}

void TriggerOnStart::OnStart() { TurnTriggerList(triggers, true); }

void TriggerFromLevel::OnStart() {
    auto* module = LevelControlModule::instance.get();
    if (!module) return;
    bool cameFrom = !fromLevel.empty() && fromLevel == module->LastLevel();
    TurnTriggerList(cameFrom ? afterTriggers : beforeTriggers, true);
}

}  // namespace kesh

KESH_TYPE(kesh::ActiveTrigger) {
    using T = kesh::ActiveTrigger;
    t.Field("show", &T::show);
    t.Field("target", &T::target);
    t.Method("SetShow", &T::SetShow);
}
KESH_TYPE(kesh::BusyTrigger) { t.Field("isBusy", &kesh::BusyTrigger::isBusy); }
KESH_TYPE(kesh::ChangeParentTrigger) {
    using T = kesh::ChangeParentTrigger;
    t.Field("target", &T::target);
    t.Field("newParent", &T::newParent);
    t.Field("setPositionZero", &T::setPositionZero);
}
KESH_TYPE(kesh::ChangeSortingTrigger) {
    using T = kesh::ChangeSortingTrigger;
    t.Field("targetRender", &T::targetRender);
    t.Field("sortingLayer", &T::sortingLayer);
    t.Field("overrideOrder", &T::overrideOrder);
    t.Field("sortingOrder", &T::sortingOrder);
    t.Field("oldSortingName", &T::oldSortingName);
    t.Field("oldSortingOrder", &T::oldSortingOrder);
}
KESH_TYPE(kesh::KeshMessage) { t.Field("handles", &kesh::KeshMessage::handles); }
KESH_TYPE(kesh::EnableTrigger) {
    t.Field("scripts", &kesh::EnableTrigger::scripts);
    t.Field("enable", &kesh::EnableTrigger::enable);
}
KESH_TYPE(kesh::GotoLevelTrigger) {
    using T = kesh::GotoLevelTrigger;
    t.Field("level", &T::level);
    t.Field("useEffect", &T::useEffect);
    t.Field("effectDuration", &T::effectDuration);
    t.Method("Change", &T::Change);
}
KESH_TYPE(kesh::PlayTriggers) {
    t.Field("triggers", &kesh::PlayTriggers::triggers);
    t.Field("reverse", &kesh::PlayTriggers::reverse);
}
KESH_TYPE(kesh::RandomTrigger) { t.Field("triggers", &kesh::RandomTrigger::triggers); }
KESH_TYPE(kesh::SequenceTrigger) {
    using T = kesh::SequenceTrigger;
    t.Field("triggers", &T::triggers);
    t.Field("curIndex", &T::curIndex);
    t.Method("DoTrigger", &T::DoTrigger);
    t.Method("Finish", &T::Finish);
    t.Method("ResetData", &T::ResetData);
}
KESH_TYPE(kesh::TriggerByBusy) {
    using T = kesh::TriggerByBusy;
    t.Field("busyTrigger", &T::busyTrigger);
    t.Field("beforeHandles", &T::beforeHandles);
    t.Field("afterHandles", &T::afterHandles);
}
KESH_TYPE(kesh::TriggerByTriggers) {
    t.Field("conditions", &kesh::TriggerByTriggers::conditions);
    t.Field("triggers", &kesh::TriggerByTriggers::triggers);
}
KESH_TYPE(kesh::WaitTrigger) {
    using T = kesh::WaitTrigger;
    t.Field("delay", &T::delay);
    t.Field("randomWait", &T::randomWait);
    t.Field("delayMin", &T::delayMin);
    t.Field("delayMax", &T::delayMax);
    t.Field("triggers", &T::triggers);
    t.Method("DoTrigger", &T::DoTrigger);
}
KESH_TYPE(kesh::TriggerOnAwake) { t.Field("triggers", &kesh::TriggerOnAwake::triggers); }
KESH_TYPE(kesh::TriggerOnStart) { t.Field("triggers", &kesh::TriggerOnStart::triggers); }
KESH_TYPE(kesh::TriggerFromLevel) {
    using T = kesh::TriggerFromLevel;
    t.Field("fromLevel", &T::fromLevel);
    t.Field("beforeTriggers", &T::beforeTriggers);
    t.Field("afterTriggers", &T::afterTriggers);
}
