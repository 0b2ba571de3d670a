/*
 * Init walks the list once and passes each point with its event to BindSpinePoint, so entries
 * added afterwards are not bound.
 */
#include "game/world/events/controllers/SpineEventController.h"

#include "engine/core/GameObject.h"

namespace kesh {

void SpineEventController::Init() {
    for (const SpineAnimEvent& entry : events) BindSpinePoint(entry.point.get(), entry.eventInfo.get());
}

}  // namespace kesh

KESH_TYPE(kesh::SpineAnimEvent) { KESH_FIELDS(kesh::SpineAnimEvent, point, eventInfo); }
KESH_TYPE(kesh::SpineEventController) { KESH_FIELDS(kesh::SpineEventController, events); }
