/*
 * Overwrites animName with the pick and lets Play do the rest; an empty list leaves animName as it
 * was.
 */
#include "game/world/events/scene/RandomAnimEvent.h"

#include "engine/platform/Random.h"

namespace kesh {

void RandomAnimEvent::StartToPlayAnimation() {
    if (!spineData.GetSpineReady(this)) return;
    if (!animNames.empty()) animName = animNames[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(animNames.size())))];
    Play();
}

}  // namespace kesh

KESH_TYPE(kesh::RandomAnimEvent) { KESH_FIELDS(kesh::RandomAnimEvent, animNames); }
