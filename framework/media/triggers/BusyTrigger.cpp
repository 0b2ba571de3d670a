/*
 * Keeps a flag that is true from turning on until turning off, for others to poll.
 */
#include "framework/media/triggers/BusyTrigger.h"

#include "engine/render/Renderer.h"

namespace kesh {

void BusyTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    isBusy = true;
}
void BusyTrigger::TurnOffHandle() { isBusy = false; }

}  // namespace kesh

KESH_TYPE(kesh::BusyTrigger) { KESH_FIELDS(kesh::BusyTrigger, isBusy); }
