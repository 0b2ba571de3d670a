#pragma once
// ActionEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Invokes its editor-bound action.
class ActionEvent : public EventAbstract {
    KESH_OBJECT(ActionEvent, EventAbstract)
public:
    CallbackList<> action;
    void ActionEventOn() { action.Invoke(); }

protected:
    void EventAction() override { action.Invoke(); }
};

}  // namespace kesh
