/*
 * Moves the target once to where `moveTo` stands at that moment; if either is missing, it only
 * runs over.
 */
#include "game/world/machines/actions/PositionAction.h"

#include "engine/core/Transform.h"

namespace kesh::world {

void PositionAction::RunningLogic() {
    InvokeBound();
    if (target && moveTo) target->SetPosition(moveTo->position());
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::PositionAction) { KESH_FIELDS(PositionAction, target, moveTo); }
