/*
 * Moves each listed target under its paired parent, in list order, then runs over.
 */
#include "game/world/machines/actions/ParentAction.h"

#include "engine/core/Transform.h"

namespace kesh::world {

void ParentAction::RunningLogic() {
    InvokeBound();
    // An entry lacking its target or its parent is skipped, so an empty parent does not detach the
    // target.
    for (const SetPanetSceneObjs& entry : setPanetSceneObjs)
        if (entry.target && entry.parent) entry.target->SetParent(entry.parent.get(), true);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::SetPanetSceneObjs) { KESH_FIELDS(SetPanetSceneObjs, target, parent); }
KESH_TYPE(kesh::world::ParentAction) { KESH_FIELDS(ParentAction, setPanetSceneObjs); }
