#pragma once
// The rules of GG21, pieces into boxes: the board's walls (two full columns and three boxes), what
// a piece let go does (tilts where it lies, snaps back onto its cells, or is placed), and the win
// test: at least 27 pieces, every one strictly inside its own box.

#include <vector>

#include "game/minigames/kit/Cells.h"
#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gg21 {

inline constexpr int kGg21Pieces = 27;
// The walls need a board of at least this size.
inline constexpr int kGg21Columns = 19;
inline constexpr int kGg21Rows = 16;

// The board's wall cells (column, row), beside the kinds its template gives.
std::vector<kit::ColRow> Walls();

// `p` lies strictly inside the box from `min` (lower left) to `max` (upper right); y up.
bool InsideBox(kit::PointXY p, kit::PointXY min, kit::PointXY max);

// Outside the board area: anywhere but strictly inside its corners.
inline bool OutOfGrid(kit::PointXY p, kit::PointXY min, kit::PointXY max) { return !InsideBox(p, min, max); }

// What a piece let go does: leaves its cells and tilts where it lies, snaps back onto its cells,
// or stands on its new cells.
enum class Gg21Drop { Tilt, BackToCells, Placed };

// `outOfGrid`: let go outside the board area. `check`: the board's verdict on the cell under the
// piece. `onBoard`: the piece stood on a cell before.
Gg21Drop JudgeDrop(bool outOfGrid, kit::DropResult check, bool onBoard);

// One entry per registered piece, whether it lies inside its box: fewer than 27 never solve.
bool IsClearGame(const std::vector<bool>& insideOwnBox);

}  // namespace kesh::gg21
