#pragma once
// The rules of the GB11 puzzles: the code wheels against their answer, and the light board, where
// pieces are dragged onto a small board and a light is lit while every piece linked to it stands
// on one of its right cells.

#include <optional>
#include <vector>

#include "game/minigames/kit/Cells.h"
#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gb11 {

// Every wheel shows the answer's digit at its index; a wheel without an answer digit never does.
bool IsRightAnswer(const std::vector<int>& codes, const std::vector<int>& answer);

// The piece's anchor cell (none off the board) is one of its right cells.
bool InRightPos(const std::optional<kit::ColRow>& cell, const std::vector<kit::ColRow>& rightPos);

// The light board's own walls, beside the kinds its template gives.
std::vector<kit::ColRow> LightBoardWalls();

// What a piece let go does: back to its start, back onto the cell it stood on, or placed.
enum class Gb11Drop { BackToStart, BackToCell, Placed };

// `rightOfCenter`: let go at or right of the divide (the start side). `check`: the board's verdict
// on the cell under the piece. `onBoard`: the piece stood on a cell before.
Gb11Drop JudgeDrop(bool rightOfCenter, kit::DropResult check, bool onBoard);

// A light with these linked pieces (each right or not) is lit; one without pieces always is.
bool LightLit(const std::vector<bool>& linkedRight);

// The statuses go out only after a drop that placed its piece, with every light lit.
bool AppliesStatuses(Gb11Drop drop, bool allLit);

}  // namespace kesh::gb11
