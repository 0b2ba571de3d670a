#pragma once
// MultiSliderController: connects one kind of room input to event groups (see ControllerForm).

#include <vector>

#include "framework/media/drag/DragSlider.h"
#include "game/world/events/controllers/ControllerForm.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

class DragSliderEventInfo : public Record {
    KESH_OBJECT(DragSliderEventInfo, Record)
public:
    bool singleTrack = false;
    Ptr<DragSlider> slider;
    Ptr<EventAbstract> eventInfo;
};

// Drag sliders drive their groups; a single-track slider only moves forward.
class MultiSliderController : public ControllerForm {
    KESH_OBJECT(MultiSliderController, ControllerForm)
public:
    std::vector<DragSliderEventInfo> events;
    void Init() override;
};

}  // namespace kesh
