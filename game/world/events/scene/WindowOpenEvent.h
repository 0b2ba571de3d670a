#pragma once
// WindowOpenEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Opens the window named by a screen name.
class WindowOpenEvent : public EventAbstract {
    KESH_OBJECT(WindowOpenEvent, EventAbstract)
public:
    std::string windowName;

protected:
    void EventAction() override;
};

}  // namespace kesh
