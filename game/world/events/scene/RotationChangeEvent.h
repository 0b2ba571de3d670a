#pragma once
// RotationChangeEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Sets an object's world rotation.
class RotationChangeEvent : public EventAbstract {
    KESH_OBJECT(RotationChangeEvent, EventAbstract)
public:
    Vector3 rotate;
    Ptr<GameObject> go;
    void Awake() override;

protected:
    void EventAction() override;
};

}  // namespace kesh
