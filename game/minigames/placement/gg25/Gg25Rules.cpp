/*
 * Tests each axis on its own, so the accepted area is a square; with a tolerance of 10, a
 * difference of 9.9 passes and exactly 10 fails.
 */
#include "game/minigames/placement/gg25/Gg25Rules.h"

#include <cmath>

namespace kesh::gg25 {

bool Gg25Rules::AtGoal(Gg25Point piece, Gg25Point goal, float tolerance) {
    return std::fabs(piece.x - goal.x) < tolerance && std::fabs(piece.y - goal.y) < tolerance;
}

}  // namespace kesh::gg25
