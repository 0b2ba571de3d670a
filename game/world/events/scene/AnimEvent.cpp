/*
 * Starts an animation on one track once the skeleton reports ready; a request made before that is
 * dropped.
 */
#include "game/world/events/scene/AnimEvent.h"

#include "game/world/events/scene/SceneEventHelpers.h"

namespace kesh {

using scene_event::Plays;

void AnimEvent::StartToPlayAnimation() {
    if (spineData.GetSpineReady(this)) Play();
}

void AnimEvent::Play() {
    skeleton::AnimationState* state = spineData.State();
    if (!state) return;
    // An empty name is a request to clear the track, not an error.
    if (animName.empty()) {
        state->SetEmptyAnimation(trackLine, 0);
        return;
    }
    // With isPlayReset off, firing again leaves an animation that is already current running.
    if (!isPlayReset && Plays(state->GetCurrent(trackLine), animName)) return;
    state->SetAnimation(trackLine, animName, loop);
}

}  // namespace kesh

KESH_TYPE(kesh::AnimEvent) {
    KESH_FIELDS(kesh::AnimEvent, isPlayReset, spineData, animName, trackLine, loop);
    t.Method("StartToPlayAnimation", &kesh::AnimEvent::StartToPlayAnimation);
}
