/*
 * Each firing reverses the state left by the last one; a component that is not a Behaviour is
 * ignored.
 */
#include "game/world/events/scene/ComponentEvent.h"

namespace kesh {

void ComponentEvent::EventAction() {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->SetEnabled(!behaviour->enabled());
}

}  // namespace kesh

KESH_TYPE(kesh::ComponentEvent) { KESH_FIELDS(kesh::ComponentEvent, go, componentName, component); }
