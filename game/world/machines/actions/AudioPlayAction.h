#pragma once
// AudioPlayAction: an action or fade on what a room shows and sounds like (see BaseAction).

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

// Cross-fades the music to `audioId` unless that music is playing already.
class AudioPlayAction : public BaseAction {
    KESH_OBJECT(AudioPlayAction, BaseAction)
public:
    std::string audioId;
    void RunningLogic() override;
};

}  // namespace kesh::world
