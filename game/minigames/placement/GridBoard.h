#pragma once
// GridBoard: the screen side of a placement board and the judge of its drops. The cells lie from
// the board rectangle's pivot to the right and downwards (`hCount` x `vCount`, `size` each with
// `space` between); `typeList` holds each cell's kind in creation order (0 free, 1 wall). Pieces
// (GridPiece) join the board's rule model on first use and are judged there when dropped.

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gridkit {

class GridPiece;

class GridBoard : public BaseObject {
    KESH_OBJECT(GridBoard, BaseObject)
public:
    int hCount = 3;
    int vCount = 3;
    Vector2 size{100, 100};
    Vector2 space{0, 0};
    std::vector<int> typeList;
    // Under the lock a dragged piece is held on the sides of its anchor cell it may not move to.
    bool useDirLock = false;
    // Also marks the anchor cell of a piece whose footprint lacks it.
    bool markAnchor = false;

    // The game's step for a piece let go, before the board judges it: answering true takes the
    // drop over (the game has put the piece somewhere itself), false leaves it to the board.
    Delegate<bool(GridPiece*)> onLetGo;
    // A drop was judged: Placed (the piece stands on its new cells) or refused (it snapped back).
    Event<void(GridPiece*, kit::DropResult)> onDropped;

    // The rule model, built from the fields on first use (or again after Rebuild).
    kit::PlacementBoard& Model();
    void Rebuild();
    // Cells the game walls in beside `typeList`; kept over a rebuild.
    void AddWalls(const std::vector<kit::ColRow>& cells);
    // The raw cell (not clamped: off the board when outside) of a world point.
    kit::ColRow CellAt(Vector3 worldPoint) const;
    // The centre of a cell in world space.
    Vector3 PositionOf(kit::ColRow cell) const;
    // The live piece holding the cell, null when none.
    GridPiece* PieceAt(kit::ColRow cell);

    // Called by the pieces: joins one to the model (returns its id), and lets it go.
    int Join(GridPiece* piece);
    void Leave(int id);

    void OnDestroyed() override;

private:
    kit::PlacementBoard model_;
    std::vector<kit::ColRow> walls_;
    bool built_ = false;
    std::vector<Ptr<GridPiece>> pieces_;
};

}  // namespace kesh::gridkit
