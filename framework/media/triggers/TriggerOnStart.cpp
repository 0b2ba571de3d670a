/*
 * Turns the listed triggers on from the start callback, without the readiness test that
 * TriggerOnAwake makes.
 */
#include "framework/media/triggers/TriggerOnStart.h"

#include "engine/render/Renderer.h"
#include "framework/core/app/KeshManager.h"
#include "framework/media/triggers/TurnTriggerList.h"

namespace kesh {

void TriggerOnStart::OnStart() { TurnTriggerList(triggers, true); }

}  // namespace kesh

KESH_TYPE(kesh::TriggerOnStart) { KESH_FIELDS(kesh::TriggerOnStart, triggers); }
