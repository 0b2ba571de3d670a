#pragma once
// ToggleEventController: connects one kind of room input to event groups (see ControllerForm).

#include <vector>

#include "engine/ui/Selectable.h"
#include "game/world/events/controllers/ControllerForm.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

class ToggleEventInfo : public Record {
    KESH_OBJECT(ToggleEventInfo, Record)
public:
    Ptr<Toggle> toggle;
    Ptr<EventAbstract> eventInfo;
    Ptr<EventAbstract> offEventInfo;
};

class ToggleEventController : public ControllerForm {
    KESH_OBJECT(ToggleEventController, ControllerForm)
public:
    std::vector<ToggleEventInfo> events;
    void Init() override;
};

}  // namespace kesh
