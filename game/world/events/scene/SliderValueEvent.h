#pragma once
// SliderValueEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "engine/ui/Selectable.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

// Moves a UI slider to the event's value.
class SliderValueEvent : public SliderEvent {
    KESH_OBJECT(SliderValueEvent, SliderEvent)
public:
    Ptr<Slider> slider;
    // Finds the slider; an initiative flag does not fire this kind.
    void Start() override;

protected:
    void EventAction() override;
};

}  // namespace kesh
