/*
 * Awake falls back to the event's own object when none is assigned; rotate holds Euler angles.
 */
#include "game/world/events/scene/RotationChangeEvent.h"

namespace kesh {

void RotationChangeEvent::Awake() {
    if (!go) go = gameObject();
}

void RotationChangeEvent::EventAction() {
    if (go) go->transform()->SetEulerAngles(rotate);
}

}  // namespace kesh

KESH_TYPE(kesh::RotationChangeEvent) { KESH_FIELDS(kesh::RotationChangeEvent, rotate, go); }
