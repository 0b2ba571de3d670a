/*
 * Turning on asks busyTrigger for its state at that moment and runs one of the two lists; an unset
 * busyTrigger counts as not busy.
 */
#include "framework/media/triggers/TriggerByBusy.h"

#include "engine/render/Renderer.h"

namespace kesh {

void TriggerByBusy::OnAwake() { multiTurnOn = true; }
void TriggerByBusy::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (busyTrigger && busyTrigger->IsBusy())
        afterHandles.Invoke();
    else
        beforeHandles.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::TriggerByBusy) {
    using T = kesh::TriggerByBusy;
    KESH_FIELDS(T, busyTrigger, beforeHandles, afterHandles);
}
