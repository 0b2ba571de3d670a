/*
 * Turning on stops at the first condition that is on. Null conditions are skipped, so with no
 * conditions set the triggers are turned on.
 */
#include "framework/media/triggers/TriggerByTriggers.h"

#include "engine/render/Renderer.h"
#include "framework/media/triggers/TurnTriggerList.h"

namespace kesh {

void TriggerByTriggers::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    for (auto& condition : conditions)
        if (condition && condition->IsTurnOn()) return;
    TurnTriggerList(triggers, true);
}

}  // namespace kesh

KESH_TYPE(kesh::TriggerByTriggers) { KESH_FIELDS(kesh::TriggerByTriggers, conditions, triggers); }
