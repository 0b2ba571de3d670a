/*
 * Plays one Spine animation through an entity built in Awake and runs over either at once or on
 * completion. RunningLogic counts each start in `runAction`; when waiting, Completed turns that
 * count into as many RunOver calls. A configured sound is scheduled in both cases.
 */
#include "game/world/machines/actions/SpinePlayAction.h"

#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::world {

void SpinePlayAction::Awake() {
    BaseAction::Awake();
    if (target) _spineEntity = std::make_unique<SpineEntity>(target.get());
}

void SpinePlayAction::Completed() {
    if (clearTrackOnEnd && _spineEntity) _spineEntity->ClearTrack(track);
    // The count is taken and zeroed first, so a run started from within RunOver is counted afresh.
    // Three waiting starts give three run-overs, unless the action is destroyed on the way, which
    // empties `self` and ends the loop.
    const int runs = runAction;
    runAction = 0;
    Ptr<SpinePlayAction> self(this);
    for (int i = 0; i < runs && self; ++i) RunOver();
}

void SpinePlayAction::RunningLogic() {
    InvokeBound();
    ++runAction;
    if (!_spineEntity || !_spineEntity->Controller()) {
        // There is nothing to play, so the pending count is dropped and this run ends at once.
        runAction = 0;
        RunOver();
        return;
    }
    if (!useMix) {
        _spineEntity->SetDefaultMix(0);
        _spineEntity->GotoAndPlayFrame(0);
    }
    if (waitUntilFinish) {
        _spineEntity->SetAnimation(track, animationName, false, SpineCompleteCallback(this, "complete", [this] { Completed(); }));
    } else {
        Ptr<SpinePlayAction> self(this);
        // A looping animation completes once per loop, so clearing the track then would stop it
        // after the first pass.
        const bool clear = !isLoop && clearTrackOnEnd;
        _spineEntity->SetAnimation(track, animationName, isLoop, SpineCompleteCallback(this, "complete", [self, clear] {
                                       if (self && clear && self->_spineEntity) self->_spineEntity->ClearTrack(self->track);
                                   }));
        if (playEnd) _spineEntity->GotoAndPlayPercent(0.95f);
        runAction = 0;
        RunOver();
    }
    if (!audioId.empty()) {
        // The delayed callback holds its own copy of the id, so it does not need this action to be
        // alive when it fires.
        const std::string id = audioId;
        Scheduler::Delay(delay, nullptr, [id] { AudioSystem::PlayAudioWith(id); });
    }
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::SpinePlayAction) {
    KESH_FIELDS(SpinePlayAction, target, animationName, isLoop, playEnd, useMix, track, clearTrackOnEnd, audioId, delay);
}
