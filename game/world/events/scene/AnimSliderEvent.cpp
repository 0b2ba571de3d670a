/*
 * Turns the slider value into a fixed time on an animation track, so dragging scrubs the
 * animation.
 */
#include "game/world/events/scene/AnimSliderEvent.h"

#include "game/world/events/scene/SceneEventHelpers.h"

namespace kesh {

using scene_event::Plays;

void AnimSliderEvent::SetAnimTime() {
    if (!spineData.GetSpineReady(this)) return;
    skeleton::AnimationState* state = spineData.State();
    if (!state) return;
    int workTrack = 0;
    // A basic animation takes track 0 and moves the scrubbed one to track 1; without it the
    // scrubbed one uses track 0.
    if (!animBasicName.empty()) {
        if (!Plays(state->GetCurrent(0), animBasicName)) state->SetAnimation(0, animBasicName, loop);
        workTrack = 1;
    }
    skeleton::TrackEntry* entry = state->GetCurrent(workTrack);
    if (!Plays(entry, animName)) entry = state->SetAnimation(workTrack, animName, false);
    if (!entry) return;
    // Stops the track from advancing by itself. With fractions 0.2 to 0.8, value 0.5 and an end of
    // 2, the time is 1.
    entry->timeScale = 0;
    entry->trackTime = entry->animationEnd * (startTime + value * (stopTime - startTime));
}

}  // namespace kesh

KESH_TYPE(kesh::AnimSliderEvent) {
    KESH_FIELDS(kesh::AnimSliderEvent, spineData, startTime, stopTime, animName, animBasicName, trackLine, loop);
    t.Method("SetAnimTime", &kesh::AnimSliderEvent::SetAnimTime);
}
