#pragma once
// PosMoveEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Places the moved object at the start and tweens it to the target position.
class PosMoveEvent : public TransMoveEvent {
    KESH_OBJECT(PosMoveEvent, TransMoveEvent)
public:
    bool worldSpace = false;
    void MoveTrans() override;
};

}  // namespace kesh
