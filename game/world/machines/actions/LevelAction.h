#pragma once
// LevelAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class LevelAction : public BaseAction {
    KESH_OBJECT(LevelAction, BaseAction)
public:
    std::string nextSceneName, nextChapterName;
    void RunningLogic() override;
};

}  // namespace kesh::world
