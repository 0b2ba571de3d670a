/*
 * Handling a turn-on begins a further wait, after any turn-on delay of the base, and its end turns
 * the listed triggers on.
 */
#include "framework/media/triggers/WaitTrigger.h"

#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "framework/media/triggers/TurnTriggerList.h"

namespace kesh {

void WaitTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // Handled again while waiting, it starts the wait over instead of firing twice.
    CancelInvoke("DoTrigger");
    Invoke("DoTrigger", randomWait ? Random::Shared().Range(delayMin, delayMax) : delay);
}
// With a turnOffDelay the wait can still run out and fire before this cancels it.
void WaitTrigger::TurnOffHandle() { CancelInvoke("DoTrigger"); }
void WaitTrigger::OnDisabled() { CancelInvoke("DoTrigger"); }
void WaitTrigger::DoTrigger() { TurnTriggerList(triggers, true); }

}  // namespace kesh

KESH_TYPE(kesh::WaitTrigger) {
    using T = kesh::WaitTrigger;
    KESH_FIELDS(T, delay, randomWait, delayMin, delayMax, triggers);
    t.Method("DoTrigger", &T::DoTrigger);
}
