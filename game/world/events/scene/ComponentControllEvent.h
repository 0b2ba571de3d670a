#pragma once
// ComponentControllEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/scene/ComponentEvent.h"

namespace kesh {

// Sets the enabled flag of a behaviour.
class ComponentControllEvent : public ComponentEvent {
    KESH_OBJECT(ComponentControllEvent, ComponentEvent)
public:
    bool isEnable = true;

protected:
    void EventAction() override;
};

}  // namespace kesh
