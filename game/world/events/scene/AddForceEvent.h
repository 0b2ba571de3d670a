#pragma once
// AddForceEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "engine/physics/Rigidbody2D.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

// Pushes a rigid body by an impulse.
class AddForceEvent : public EventAbstract {
    KESH_OBJECT(AddForceEvent, EventAbstract)
public:
    Ptr<Rigidbody2D> rigid;
    Vector2 force;
    // Finds the body; an initiative flag does not fire this kind.
    void Start() override;

protected:
    void EventAction() override;
};

}  // namespace kesh
