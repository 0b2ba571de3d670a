#pragma once
// ButtonEventController: connects one kind of room input to event groups (see ControllerForm).

#include <vector>

#include "engine/ui/Selectable.h"
#include "game/world/events/controllers/ControllerForm.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

class ButtonEventInfo : public Record {
    KESH_OBJECT(ButtonEventInfo, Record)
public:
    Ptr<Button> button;
    Ptr<EventAbstract> eventInfo;
};

class ButtonEventController : public ControllerForm {
    KESH_OBJECT(ButtonEventController, ControllerForm)
public:
    std::vector<ButtonEventInfo> events;
    void Init() override;
};

}  // namespace kesh
