#pragma once
// SliderEventController: connects one kind of room input to event groups (see ControllerForm).

#include <vector>

#include "engine/ui/Selectable.h"
#include "game/world/events/controllers/ControllerForm.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

class SliderEventInfo : public Record {
    KESH_OBJECT(SliderEventInfo, Record)
public:
    bool singleTrack = false;
    Ptr<Slider> slider;
    Ptr<EventAbstract> eventInfo;
};

// UI sliders drive their groups; a single-track slider only moves forward.
class SliderEventController : public ControllerForm {
    KESH_OBJECT(SliderEventController, ControllerForm)
public:
    std::vector<SliderEventInfo> events;
    void Init() override;
};

}  // namespace kesh
