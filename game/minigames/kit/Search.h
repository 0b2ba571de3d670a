#pragma once
// Searches over a grid of cells: shortest paths, reachability and flood fill. Each is a breadth-first
// search that tries the neighbours of a cell up, right, down, left, so its results (which of two
// equal paths, the order of a flood) are the same on every run.

#include <functional>
#include <vector>

#include "game/minigames/kit/Cells.h"
#include "game/minigames/kit/Grid.h"

namespace kesh::kit {

// Whether a cell may be entered (or belongs to the region of a flood).
using CellTest = std::function<bool(RowCol)>;

// The cells from `start` to `goal`, both included, through open cells of the grid; {start} when they
// are one cell; empty when either is closed or outside, or no path exists.
std::vector<RowCol> ShortestPath(GridSize size, RowCol start, RowCol goal, const CellTest& open);
bool Reachable(GridSize size, RowCol start, RowCol goal, const CellTest& open);
// Every cell of the region of `start` (cells joined up, right, down or left) in visit order, `start`
// first; empty when `start` is outside or not in the region.
std::vector<RowCol> Flood(GridSize size, RowCol start, const CellTest& inRegion);

}  // namespace kesh::kit
