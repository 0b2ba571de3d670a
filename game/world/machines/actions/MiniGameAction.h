#pragma once
// MiniGameAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class MiniGameAction : public BaseAction {
    KESH_OBJECT(MiniGameAction, BaseAction)
public:
    std::string miniGameID;
    Ptr<Transform> target;
    bool isUI = false, playAudio = true;
    void RunningLogic() override;
};

}  // namespace kesh::world
