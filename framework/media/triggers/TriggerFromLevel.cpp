/*
 * At start, compares fromLevel with the module's last level and turns on one of two lists. An
 * empty fromLevel selects beforeTriggers; without the module neither list runs.
 */
#include "framework/media/triggers/TriggerFromLevel.h"

#include "engine/render/Renderer.h"
#include "framework/core/app/KeshModule.h"
#include "framework/media/triggers/TurnTriggerList.h"

namespace kesh {

void TriggerFromLevel::OnStart() {
    auto* module = LevelControlModule::instance().get();
    if (!module) return;
    bool cameFrom = !fromLevel.empty() && fromLevel == module->LastLevel();
    TurnTriggerList(cameFrom ? afterTriggers : beforeTriggers, true);
}

}  // namespace kesh

KESH_TYPE(kesh::TriggerFromLevel) {
    using T = kesh::TriggerFromLevel;
    KESH_FIELDS(T, fromLevel, beforeTriggers, afterTriggers);
}
