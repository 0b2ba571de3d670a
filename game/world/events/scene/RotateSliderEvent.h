#pragma once
// RotateSliderEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

class RotateSliderEvent : public TransSliderEvent {
    KESH_OBJECT(RotateSliderEvent, TransSliderEvent)
public:
    void SetTrans() override;
};

}  // namespace kesh
