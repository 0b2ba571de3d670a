/*
 * Puts a named skin on a world skeleton, a UI skeleton or both when fired, and logs instead when
 * neither is set.
 */
#include "game/world/events/scene/SpineSkinEvent.h"

#include "engine/core/Debug.h"
#include "game/world/events/scene/SceneEventHelpers.h"

namespace kesh {

using scene_event::OwnerName;

void SpineSkinEvent::EventAction() {
    if (!skeleton && !graphic) {
        Debug::Log(OwnerName(this) + " (" + GetType().name + "): no skeleton animation or skeleton graphic was added", this);
        return;
    }
    if (skeleton && skeleton->skeleton()) {
        skeleton->skeleton()->SetSkin(skeletonSkinName);
        // The slots go back to their setup pose only when track 0 is empty or its animation ends
        // at 0. Under a longer animation the current slot state is kept.
        skeleton::TrackEntry* entry = skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
        if (!entry || entry->animationEnd == 0) skeleton->skeleton()->SetSlotsToSetupPose();
    }
    if (graphic && graphic->skeleton()) {
        graphic->skeleton()->SetSkin(graphicSkinName);
        graphic->skeleton()->SetSlotsToSetupPose();
    }
}

}  // namespace kesh

KESH_TYPE(kesh::SpineSkinEvent) { KESH_FIELDS(kesh::SpineSkinEvent, skeleton, skeletonSkinName, graphic, graphicSkinName); }
