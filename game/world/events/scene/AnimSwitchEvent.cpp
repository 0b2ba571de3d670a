/*
 * Each change moves to the next animation, sets the switch state from the new index and reports it
 * to the listeners.
 */
#include "game/world/events/scene/AnimSwitchEvent.h"

namespace kesh {

void AnimSwitchEvent::ChangeSwitch() {
    if (!spineData.GetSpineReady(this) || animNames.empty()) return;
    int count = static_cast<int>(animNames.size());
    // Wraps at the end and also brings a negative index into range: with three names, 2 gives 0
    // and -5 gives 2.
    currentAnimIndex = ((currentAnimIndex + 1) % count + count) % count;
    const std::string& name = animNames[static_cast<size_t>(currentAnimIndex)];
    if (skeleton::AnimationState* state = spineData.State(); state && !name.empty()) state->SetAnimation(trackLine, name, loop);
    switchOn = currentAnimIndex == correctAnimIndex;
    onSwitchChange.Invoke(switchOn);
}

}  // namespace kesh

KESH_TYPE(kesh::AnimSwitchEvent) {
    KESH_FIELDS(kesh::AnimSwitchEvent, spineData, animNames, currentAnimIndex, correctAnimIndex, loop, trackLine);
}
