/*
 * Turns the listed triggers on at awake, provided the readiness test passes.
 */
#include "framework/media/triggers/TriggerOnAwake.h"

#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"
#include "framework/media/triggers/TurnTriggerList.h"

namespace kesh {

void TriggerOnAwake::OnAwake() {
    // A test function, when set, fully replaces the manager's answer.
    if (isFrameworkReady() ? !isFrameworkReady()() : !KeshManager::IsReady()) return;
    TurnTriggerList(triggers, true);
}

}  // namespace kesh

KESH_TYPE(kesh::TriggerOnAwake) { KESH_FIELDS(kesh::TriggerOnAwake, triggers); }
