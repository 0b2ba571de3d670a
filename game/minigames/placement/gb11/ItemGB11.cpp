/*
 * Judges a piece by its anchor cell and springs it back to the local position it had in OnStart.
 */
#include "game/minigames/placement/gb11/ItemGB11.h"

#include <cmath>

#include "framework/tween/components/SpringPosition.h"
#include "game/minigames/placement/GridBoard.h"
#include "game/minigames/placement/gb11/Gb11Rules.h"

namespace kesh::gb11 {

void ItemGB11::OnStart() {
    GridPiece::OnStart();
    cachePos_ = transform()->localPosition();
}

bool ItemGB11::InRightPos() {
    std::vector<kit::ColRow> cells;
    cells.reserve(rightPos.size());
    // Rounding to the nearest whole number keeps a stored 2.9999 on cell 3, where a plain cast
    // would give 2.
    for (Vector2 p : rightPos) cells.emplace_back(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    return gb11::InRightPos(Anchor(), cells);
}

void ItemGB11::ResetToGrid() {
    if (Id() >= 0) board->Model().Remove(Id());
    SpringPosition* spring = SpringPosition::Begin(gameObject(), cachePos_, springStrength);
    // cachePos_ is a local position, so the spring has to run in local space too.
    spring->worldSpace = false;
}

}  // namespace kesh::gb11

KESH_TYPE(kesh::gb11::ItemGB11) { KESH_FIELDS(kesh::gb11::ItemGB11, rightPos); }
