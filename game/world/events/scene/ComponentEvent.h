#pragma once
// ComponentEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Flips the enabled flag of a behaviour.
class ComponentEvent : public EventAbstract {
    KESH_OBJECT(ComponentEvent, EventAbstract)
public:
    Ptr<GameObject> go;
    std::string componentName;
    Ptr<Component> component;

protected:
    void EventAction() override;
};

}  // namespace kesh
