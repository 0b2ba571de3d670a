#pragma once
// SoundPlayAction: an action or fade on what a room shows and sounds like (see BaseAction).

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class SoundPlayAction : public BaseAction {
    KESH_OBJECT(SoundPlayAction, BaseAction)
public:
    std::string audioId;
    void RunningLogic() override;
};

}  // namespace kesh::world
