/*
 * Maps the two states of a toggle to two events: turning on fires eventInfo, turning off fires
 * offEventInfo if it is set.
 */
#include "game/world/events/controllers/ToggleEventController.h"

#include "engine/core/GameObject.h"

namespace kesh {

void ToggleEventController::Init() {
    for (const ToggleEventInfo& entry : events) {
        if (!entry.toggle) continue;
        // The closure holds copies of both event pointers, so it does not depend on the list
        // entry.
        Bind(entry.toggle.get(), entry.toggle->onValueChanged, [on = entry.eventInfo, off = entry.offEventInfo](bool isOn) {
            if (isOn)
                EventAbstract::EventOn(on.get());
            else if (off)
                EventAbstract::EventOn(off.get());
        });
    }
}

}  // namespace kesh

KESH_TYPE(kesh::ToggleEventInfo) { KESH_FIELDS(kesh::ToggleEventInfo, toggle, eventInfo, offEventInfo); }
KESH_TYPE(kesh::ToggleEventController) { KESH_FIELDS(kesh::ToggleEventController, events); }
