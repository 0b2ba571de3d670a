#pragma once
// ObjectEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Flips an object's own active flag.
class ObjectEvent : public EventAbstract {
    KESH_OBJECT(ObjectEvent, EventAbstract)
public:
    Ptr<GameObject> go;

protected:
    void EventAction() override;
};

}  // namespace kesh
