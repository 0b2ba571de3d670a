#pragma once
// MultiEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <vector>

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Fires each listed event alone (not its group).
class MultiEvent : public EventAbstract {
    KESH_OBJECT(MultiEvent, EventAbstract)
public:
    std::vector<Ptr<EventAbstract>> events;

protected:
    void EventAction() override;
};

}  // namespace kesh
