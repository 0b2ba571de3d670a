/*
 * Turns a tile's drop point into a board cell and asks the manager to swap it with the tile's own
 * cell.
 */
#include "game/minigames/board/gg19/GG19Data.h"

#include <algorithm>

#include "game/minigames/board/gg19/GridMgrGG19.h"

namespace kesh::gg19 {

RowCol GG19Data::GetCoord(Vector2 anchored) const {
    const int col = static_cast<int>((anchored.x - originPoint.x) / gridSize.x);
    const int row = static_cast<int>((originPoint.y - anchored.y) / gridSize.y);
    // With 100-wide cells and 5 columns, an offset of 250 gives column 2 and one of 730 is limited
    // to 4.
    return {std::clamp(row, 0, std::max(hCount - 1, 0)), std::clamp(col, 0, std::max(vCount - 1, 0))};
}

void GG19Data::SwapGrid(RowCol cell, Vector2 anchored) {
    if (manager) manager->SwapGrid(cell, GetCoord(anchored));
}

}  // namespace kesh::gg19

KESH_TYPE(kesh::gg19::GG19Data) { KESH_FIELDS(kesh::gg19::GG19Data, gridSize, originPoint, hCount, vCount, manager); }
