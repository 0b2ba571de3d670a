/*
 * Holds the drop verdict and the win test as plain functions, free of scene objects.
 */
#include "game/minigames/placement/gb17/Gb17Rules.h"

namespace kesh::gb17 {

Gb17Drop JudgeDrop(bool leftOfSide, kit::DropResult check, bool onBoard) {
    // Free cells win over the side test: an accepted piece is placed even when leftOfSide is true.
    if (check == kit::DropResult::Placed) return Gb17Drop::Placed;
    return leftOfSide || !onBoard ? Gb17Drop::BackToStart : Gb17Drop::BackToCells;
}

bool IsClearGame(const std::vector<kit::PointXY>& pieces, const std::vector<kit::PointXY>& keyPoints, float reach) {
    // With no pieces the game is not solved.
    return !pieces.empty() && kit::AllWithin(pieces, keyPoints, reach);
}

}  // namespace kesh::gb17
