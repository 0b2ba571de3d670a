/*
 * Fires from a copy, so an event may change the list meanwhile.
 */
#include "game/world/events/scene/MultiEvent.h"

namespace kesh {

void MultiEvent::EventAction() {
    auto snapshot = events;
    for (const auto& e : snapshot)
        if (e) e->EventOn();
}

}  // namespace kesh

KESH_TYPE(kesh::MultiEvent) { KESH_FIELDS(kesh::MultiEvent, events); }
