#pragma once
// SpinePlayAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <memory>
#include <string>

#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/machines/BaseAction.h"

namespace kesh::world {

// Plays an animation, optionally with a sound after `delay` s. Waiting until finish, it runs over
// when the animation completes (every run started before then at once); otherwise right away.
class SpinePlayAction : public BaseAction {
    KESH_OBJECT(SpinePlayAction, BaseAction)
public:
    Ptr<Transform> target;
    std::string animationName;
    bool isLoop = false, playEnd = false, useMix = false;
    int track = 0;
    bool clearTrackOnEnd = false;
    std::string audioId;
    float delay = 0;

    void Awake() override;
    void RunningLogic() override;
    // Pending run-overs of runs whose animation has not completed yet.
    int PendingRuns() const { return runAction; }

private:
    void Completed();
    std::unique_ptr<SpineEntity> _spineEntity;
    int runAction = 0;
};

}  // namespace kesh::world
