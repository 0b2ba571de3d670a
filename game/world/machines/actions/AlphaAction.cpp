/*
 * Writes alpha 0 to the skeleton's color from both the run and the frame update; without a
 * skeleton the write is skipped and the run still ends.
 */
#include "game/world/machines/actions/AlphaAction.h"

#include "engine/core/GameObject.h"

namespace kesh::world {

void AlphaAction::Hide() {
    if (!worldSkeleton) return;
    if (skeleton::Skeleton* skeleton = worldSkeleton->skeleton()) skeleton->color.a = 0;
}

void AlphaAction::RunningLogic() {
    InvokeBound();
    Hide();
    RunOver();
}

void AlphaAction::Update() { Hide(); }

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::AlphaAction) { KESH_FIELDS(AlphaAction, worldSkeleton); }
