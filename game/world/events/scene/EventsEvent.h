#pragma once
// EventsEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Fires every other event on its own object.
class EventsEvent : public EventAbstract {
    KESH_OBJECT(EventsEvent, EventAbstract)
protected:
    void EventAction() override;
};

}  // namespace kesh
