#pragma once
// SpineEventController: connects one kind of room input to event groups (see ControllerForm).

#include <vector>

#include "game/world/events/controllers/ControllerForm.h"
#include "game/world/events/EventAbstract.h"
#include "game/world/events/EventPoints.h"

namespace kesh {

class SpineAnimEvent : public Record {
    KESH_OBJECT(SpineAnimEvent, Record)
public:
    Ptr<SpineEventPoint> point;
    Ptr<EventAbstract> eventInfo;
};

// Fires groups from the animation-state callbacks its points name.
class SpineEventController : public ControllerForm {
    KESH_OBJECT(SpineEventController, ControllerForm)
public:
    std::vector<SpineAnimEvent> events;
    void Init() override;
};

}  // namespace kesh
