#pragma once
// RandomAnimEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>
#include <vector>

#include "game/world/events/scene/AnimEvent.h"

namespace kesh {

// Plays one animation of a list, picked at random.
class RandomAnimEvent : public AnimEvent {
    KESH_OBJECT(RandomAnimEvent, AnimEvent)
public:
    std::vector<std::string> animNames;
    void StartToPlayAnimation() override;
};

}  // namespace kesh
