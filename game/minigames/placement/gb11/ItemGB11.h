#pragma once
// ItemGB11: a piece of the light board. It counts as right while its anchor cell is one of
// `rightPos`; let go on its start side, or refused while it stood on no cell, it springs back to
// where the template put it.

#include <vector>

#include "game/minigames/placement/GridPiece.h"

namespace kesh::gb11 {

class ItemGB11 : public gridkit::GridPiece {
    KESH_OBJECT(ItemGB11, gridkit::GridPiece)
public:
    // Anchor cells (column, row) on which the piece counts as right.
    std::vector<Vector2> rightPos;

    ItemGB11() { springStrength = 20; }

    bool InRightPos();
    // Leaves its cells and springs back to its start.
    void ResetToGrid();

    void OnStart() override;

private:
    Vector3 cachePos_;
};

}  // namespace kesh::gb11
