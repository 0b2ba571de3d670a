/*
 * Applies a fixed state, so firing twice changes nothing more; a component that is not a Behaviour
 * is ignored.
 */
#include "game/world/events/scene/ComponentControllEvent.h"

namespace kesh {

void ComponentControllEvent::EventAction() {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->SetEnabled(isEnable);
}

}  // namespace kesh

KESH_TYPE(kesh::ComponentControllEvent) { KESH_FIELDS(kesh::ComponentControllEvent, isEnable); }
