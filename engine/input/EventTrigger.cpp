#include "engine/input/EventTrigger.h"

namespace kesh {

void EventTrigger::Run(EventTriggerType id, BaseEventData& data) {
    // Entries may be edited by their own callbacks: run a copy.
    auto entries = triggers;
    for (const auto& e : entries)
        if (e.eventID == id) e.callback.Invoke(&data);
}

}  // namespace kesh

KESH_TYPE(kesh::EventTriggerEntry) {
    t.Field("eventID", &kesh::EventTriggerEntry::eventID);
    t.Field("callback", &kesh::EventTriggerEntry::callback);
}
KESH_TYPE(kesh::EventTrigger) { t.Field("triggers", &kesh::EventTrigger::triggers); }
