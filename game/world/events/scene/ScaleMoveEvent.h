#pragma once
// ScaleMoveEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Sets the start scale and tweens to the target one.
class ScaleMoveEvent : public TransMoveEvent {
    KESH_OBJECT(ScaleMoveEvent, TransMoveEvent)
public:
    void MoveTrans() override;
};

}  // namespace kesh
