#pragma once
// RotateMoveEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Sets the start rotation and tweens to the target one.
class RotateMoveEvent : public TransMoveEvent {
    KESH_OBJECT(RotateMoveEvent, TransMoveEvent)
public:
    bool isQuaternion = true;
    void MoveTrans() override;
};

}  // namespace kesh
