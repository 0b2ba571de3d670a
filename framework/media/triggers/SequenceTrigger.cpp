/*
 * Each turn-on passes curIndex to DoTrigger and moves it forward. At the end of the list CanTurnOn
 * refuses until ResetData sets the index back to 0.
 */
#include "framework/media/triggers/SequenceTrigger.h"

#include "engine/render/Renderer.h"

namespace kesh {

bool SequenceTrigger::CanTurnOn() { return curIndex < TriggerCount() && (multiTurnOn || !isTurnOn); }
void SequenceTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (curIndex >= TriggerCount()) return;
    // Advanced before the entry runs, so a nested turn-on gets the next entry; a null entry still
    // uses up its turn.
    int index = curIndex++;
    DoTrigger(index);
}
void SequenceTrigger::DoTrigger(int index) {
    if (index < 0 || index >= TriggerCount()) return;
    if (auto& entry = triggers[static_cast<size_t>(index)]) entry->TurnOn();
}

}  // namespace kesh

KESH_TYPE(kesh::SequenceTrigger) {
    using T = kesh::SequenceTrigger;
    KESH_FIELDS(T, triggers, curIndex);
    t.Method("DoTrigger", &T::DoTrigger);
    t.Method("Finish", &T::Finish);
    t.Method("ResetData", &T::ResetData);
}
