/*
 * Keeps the piece's side of the links to its cells and tints its line; ClearCells undoes both
 * sides.
 */
#include "game/minigames/board/gg24/GG24Obj.h"

#include "game/minigames/board/gg24/GridCell.h"

namespace kesh::gg24 {

void GG24Obj::UpdateColor() {
    if (line) line->color = color;
    // Lets a derived piece refresh its backdrop after each recolouring, once its cells are up to
    // date.
    UpdateBg();
}

void GG24Obj::ClearCells() {
    for (const auto& cell : cells) {
        if (!cell) continue;
        cell->idle = true;
        cell->Remove(this);
    }
    cells.clear();
}

void GG24Obj::Add(GridCell* cell) {
    if (!cell) return;
    for (const auto& c : cells)
        if (c.get() == cell) return;
    cells.push_back(Ptr<GridCell>(cell));
}

}  // namespace kesh::gg24

KESH_TYPE(kesh::gg24::GG24Obj) { KESH_FIELDS(kesh::gg24::GG24Obj, line, cells); }
