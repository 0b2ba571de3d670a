#pragma once
// ObjectControllEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/scene/ObjectEvent.h"

namespace kesh {

// Sets an object's active flag.
class ObjectControllEvent : public ObjectEvent {
    KESH_OBJECT(ObjectControllEvent, ObjectEvent)
public:
    bool active = false;

protected:
    void EventAction() override;
};

}  // namespace kesh
