#pragma once
// GameModeAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

// Switches to story mode (closing every window three frames later unless `ui`) or to play mode;
// with `waitForTween` it runs over when the curtain has moved.
class GameModeAction : public BaseAction {
    KESH_OBJECT(GameModeAction, BaseAction)
public:
    bool ui = false, storyModel = false, playModel = false, waitForTween = false;
    void RunningLogic() override;
};

}  // namespace kesh::world
