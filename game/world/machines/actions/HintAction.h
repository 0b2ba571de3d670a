#pragma once
// HintAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

// Keeps the base work: it never runs over, so a sequence waiting for it stops here.
class HintAction : public BaseAction {
    KESH_OBJECT(HintAction, BaseAction)
public:
    std::string test;
};

}  // namespace kesh::world
