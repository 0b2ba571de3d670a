/*
 * Applies a fixed state, so repeated firing changes nothing; no object, no effect.
 */
#include "game/world/events/scene/ObjectControllEvent.h"

namespace kesh {

void ObjectControllEvent::EventAction() {
    if (go) go->SetActive(active);
}

}  // namespace kesh

KESH_TYPE(kesh::ObjectControllEvent) { KESH_FIELDS(kesh::ObjectControllEvent, active); }
