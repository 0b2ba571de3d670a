/*
 * Collects the events into handles before firing, as one may destroy another, and skips itself to
 * avoid endless recursion.
 */
#include "game/world/events/scene/EventsEvent.h"

namespace kesh {

void EventsEvent::EventAction() {
    std::vector<Ptr<EventAbstract>> others;
    for (EventAbstract* e : gameObject()->GetComponents<EventAbstract>())
        if (e != this) others.emplace_back(e);
    for (const auto& e : others)
        if (e) e->EventOn();
}

}  // namespace kesh

KESH_TYPE(kesh::EventsEvent) {}
