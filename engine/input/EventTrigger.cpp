#include "engine/input/EventTrigger.h"

namespace kesh {

void EventTrigger::Run(EventTriggerType id, BaseEventData& data) {
    // Entries may be edited by their own callbacks: run a copy.
    auto entries = triggers;
    for (const auto& e : entries)
        if (e.eventID == id) e.callback.Invoke(&data);
}

}  // namespace kesh

KESH_TYPE(kesh::EventTriggerEntry) { KESH_FIELDS(kesh::EventTriggerEntry, eventID, callback); }
KESH_TYPE(kesh::EventTrigger) { KESH_FIELDS(kesh::EventTrigger, triggers); }
