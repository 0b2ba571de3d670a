/*
 * Binds each entry's button click to a static EventOn call on its eventInfo; the handler holds its
 * own Ptr, and entries without a button are skipped.
 */
#include "game/world/events/controllers/ButtonEventController.h"

#include "engine/core/GameObject.h"

namespace kesh {

void ButtonEventController::Init() {
    for (const ButtonEventInfo& entry : events) {
        if (!entry.button) continue;
        Bind(entry.button.get(), entry.button->onClick, [group = entry.eventInfo] { EventAbstract::EventOn(group.get()); });
    }
}

}  // namespace kesh

KESH_TYPE(kesh::ButtonEventInfo) { KESH_FIELDS(kesh::ButtonEventInfo, button, eventInfo); }
KESH_TYPE(kesh::ButtonEventController) { KESH_FIELDS(kesh::ButtonEventController, events); }
