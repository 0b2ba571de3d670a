#pragma once
// The rules of GB17, pieces on a board: what a piece let go does (back to its start, back onto
// its cells, or placed: a refused piece goes back to its start when it lies left of the board's
// side or stood on no cell) and the win test, every piece within 70 units of its key point on x
// and on y.

#include <vector>

#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gb17 {

inline constexpr float kGb17Reach = 70;

enum class Gb17Drop { BackToStart, BackToCells, Placed };

// `leftOfSide`: the piece lies left of the side point. `check`: the board's verdict on the cell
// under the piece. `onBoard`: the piece stood on a cell before.
Gb17Drop JudgeDrop(bool leftOfSide, kit::DropResult check, bool onBoard);

// Pieces and key points index-matched, in the game's units.
bool IsClearGame(const std::vector<kit::PointXY>& pieces, const std::vector<kit::PointXY>& keyPoints, float reach = kGb17Reach);

}  // namespace kesh::gb17
