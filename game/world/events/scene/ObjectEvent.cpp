/*
 * Reads activeSelf, so an inactive parent does not affect the flip.
 */
#include "game/world/events/scene/ObjectEvent.h"

namespace kesh {

void ObjectEvent::EventAction() {
    if (go) go->SetActive(!go->activeSelf());
}

}  // namespace kesh

KESH_TYPE(kesh::ObjectEvent) { KESH_FIELDS(kesh::ObjectEvent, go); }
