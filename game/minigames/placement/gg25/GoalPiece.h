#pragma once
// GoalPiece: the piece of the goal game (a free-drag piece); the game judges whether it lies on the
// goal.

#include "game/minigames/views/FreeDragPiece.h"

namespace kesh::gg25 {

class GoalPiece : public mgview::FreeDragPiece {
    KESH_OBJECT(GoalPiece, mgview::FreeDragPiece)
};

}  // namespace kesh::gg25
