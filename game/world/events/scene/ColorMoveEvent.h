#pragma once
// ColorMoveEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Tweens the colour, or only the alpha, of the moved object.
class ColorMoveEvent : public TransMoveEvent {
    KESH_OBJECT(ColorMoveEvent, TransMoveEvent)
public:
    bool isOnlyA = false;
    bool includeChild = false;
    bool fromSelf = true;
    Color initColor{1, 1, 1, 1};
    Color tarColor{1, 1, 1, 0};
    void MoveTrans() override;
};

}  // namespace kesh
