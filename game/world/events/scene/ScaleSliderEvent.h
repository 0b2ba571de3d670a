#pragma once
// ScaleSliderEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

class ScaleSliderEvent : public TransSliderEvent {
    KESH_OBJECT(ScaleSliderEvent, TransSliderEvent)
public:
    void SetTrans() override;
};

}  // namespace kesh
