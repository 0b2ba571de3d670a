#pragma once
// HandlerEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <functional>

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Calls a callback that code sets.
class HandlerEvent : public EventAbstract {
    KESH_OBJECT(HandlerEvent, EventAbstract)
public:
    std::function<void()> handler;

protected:
    void EventAction() override {
        if (handler) handler();
    }
};

}  // namespace kesh
