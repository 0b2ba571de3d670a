#pragma once
// PosSliderEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

class PosSliderEvent : public TransSliderEvent {
    KESH_OBJECT(PosSliderEvent, TransSliderEvent)
public:
    void SetTrans() override;
};

}  // namespace kesh
