/*
 * Enables or disables one behaviour according to `isActive`, which defaults to false, so an action
 * left at its defaults disables its target.
 */
#include "game/world/machines/actions/ScriptAction.h"

#include "engine/core/GameObject.h"

namespace kesh::world {

void ScriptAction::RunningLogic() {
    InvokeBound();
    if (targetBehaviour) targetBehaviour->SetEnabled(isActive);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::ScriptAction) { KESH_FIELDS(ScriptAction, targetBehaviour, isActive); }
