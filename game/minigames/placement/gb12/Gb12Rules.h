#pragma once
// The rules of the GB12 covering puzzle: a board whose cells are walls except along rows 3, 7 and
// 11 and columns 3, 7 and 11, and the path of 30 cells the pieces must cover to solve it.

#include <vector>

#include "game/minigames/kit/Cells.h"
#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gb12 {

// Whether the cell keeps the kind its template gives: it lies on row or column 3, 7 or 11. The
// test reads the bits of 0x888, so any index past 11 is never one of them.
bool KeepsKind(kit::ColRow cell);

// Every cell of a board of that size that does not keep its kind.
std::vector<kit::ColRow> Walls(int columns, int rows);

// The 30 path cells in the order they are judged: column 3 rows 0 to 7, row 7 columns 4 to 7,
// column 7 rows 8 to 14, row 7 columns 11 to 14, column 11 rows 0 to 6.
std::vector<kit::ColRow> PathCells();

// Every path cell is covered by a piece (judged in order, stopping at the first uncovered one).
bool IslandByPos(const kit::PlacementBoard& board);

}  // namespace kesh::gb12
