/*
 * Applies the whole force at once, as an impulse; with no body assigned or found on the object,
 * firing does nothing.
 */
#include "game/world/events/scene/AddForceEvent.h"

namespace kesh {

void AddForceEvent::Start() {
    if (!rigid) rigid = GetComponent<Rigidbody2D>();
}

void AddForceEvent::EventAction() {
    if (rigid) rigid->AddForce(force, ForceMode2D::Impulse);
}

}  // namespace kesh

KESH_TYPE(kesh::AddForceEvent) { KESH_FIELDS(kesh::AddForceEvent, rigid, force); }
