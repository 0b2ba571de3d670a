#pragma once
// UISpineEventController: connects one kind of room input to event groups (see ControllerForm).

#include <vector>

#include "game/world/events/controllers/ControllerForm.h"
#include "game/world/events/EventAbstract.h"
#include "game/world/events/EventPoints.h"

namespace kesh {

class UISpineAnimaEvent : public Record {
    KESH_OBJECT(UISpineAnimaEvent, Record)
public:
    Ptr<UISpineEventPoint> point;
    Ptr<EventAbstract> eventInfo;
};

// The same for UI skeleton graphics.
class UISpineEventController : public ControllerForm {
    KESH_OBJECT(UISpineEventController, ControllerForm)
public:
    std::vector<UISpineAnimaEvent> events;
    void Init() override;
};

}  // namespace kesh
