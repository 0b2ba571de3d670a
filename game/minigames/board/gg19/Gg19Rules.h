#pragma once
// Gg19Rules: the door tiles and the road. Each tile has doors on some of its sides (up, right,
// down, left); a turn moves them a quarter clockwise. The road is every cell reached from the
// start cell (4, 0) through pairs of doors that face each other; the start cell is on it whatever
// its doors. The board is solved when every target tile stands on its own cell and that cell is
// on the road. Cells are (row from the top, column).

#include <array>
#include <set>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::gg19 {

using kit::RowCol;

enum class GridType { One = 0, Two = 1, Three = 2 };

inline constexpr RowCol kGg19Start{4, 0};

// Open sides in the order up, right, down, left.
using Gg19Doors = std::array<bool, 4>;

Gg19Doors DoorsOf(GridType type);
// A quarter turn clockwise: up to right, right to down, down to left, left to up.
Gg19Doors Turned(const Gg19Doors& doors);
// The quarter turns of a picture standing at `zEuler` degrees: 270 once, 180 twice, 90 three
// times, 0 four times.
int StartTurns(float zEuler);
// The doors of a tile of `type` whose picture stands at `zEuler`.
Gg19Doors StartDoors(GridType type, float zEuler);
// Open towards one of the four unit directions; false for any other.
bool IsOpenInDir(const Gg19Doors& doors, RowCol dir);

// The road: `doors` holds each cell's doors, row by row (hCount rows of vCount).
std::set<RowCol> Gg19Road(int hCount, int vCount, const std::vector<Gg19Doors>& doors, RowCol start = kGg19Start);

struct Gg19Target {
    RowCol want;  // where the tile must stand
    RowCol at;    // where it stands now
};
// Every target on its own cell and that cell on the road; the first failure answers false.
bool Gg19Clear(const std::set<RowCol>& road, const std::vector<Gg19Target>& targets);

}  // namespace kesh::gg19
