/*
 * Declares the entries that pair an area and a kind of pointer action with an event group, and the
 * controller that binds them in Init.
 */
#pragma once
// ClickEventController: connects one kind of room input to event groups (see ControllerForm).

#include <vector>

#include "framework/media/drag/DragSlider.h"
#include "framework/media/triggers/ClickArea.h"
#include "game/world/events/controllers/ControllerForm.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

enum class ClickType { Click = 0, PressDown = 1, PressUp = 2 };

class ClickEventInfo : public Record {
    KESH_OBJECT(ClickEventInfo, Record)
public:
    ClickType type = ClickType::Click;
    Ptr<ClickArea> area;
    Ptr<EventAbstract> eventInfo;
};

class ClickEventController : public ControllerForm {
    KESH_OBJECT(ClickEventController, ControllerForm)
public:
    std::vector<ClickEventInfo> events;
    void Init() override;
};

}  // namespace kesh

// The names stand in the order of the values 0, 1 and 2; keep both in step.
KESH_ENUM_NAMES(kesh::ClickType, "Click", "PressDown", "PressUp")
