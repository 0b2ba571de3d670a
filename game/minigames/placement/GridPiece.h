#pragma once
// GridPiece: a shaped piece the player drags onto a GridBoard. Its footprint `posList` holds cell
// offsets (column, row; rows grow downwards) from its anchor cell, the cell under the piece's
// pivot. A drag takes the left button (or a touch) and one finger while the game is controllable;
// on the drop the board judges the anchor cell under the piece: accepted, the piece snaps to it;
// refused, it snaps back to its anchor cell, or to where it was picked up when it had none. The
// piece keeps its offset to the finger from the press on. With `springStrength` set it springs to
// each such place instead of jumping there.
// Under the board's direction lock the piece is held at its anchor cell on each side it may not
// move to (sides taken when the drag begins).

#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/media/drag/KeshDragInput.h"
#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gridkit {

class GridBoard;

class GridPiece : public KeshDragInput {
    KESH_OBJECT(GridPiece, KeshDragInput)
public:
    Ptr<GridBoard> board;
    std::vector<Vector2> posList{{0, 0}};
    // 0: snaps at once; else springs (in world space) with this strength.
    float springStrength = 0;
    // While dragged and placed the piece lies under this (its world position kept), drawn last.
    Ptr<Transform> dragParent;

    // The game's own gate: while it answers true no drag begins (a dead owner answers false).
    Delegate<bool()> busy;

    kit::Footprint Footprint() const;
    // The piece's id in the board's model, joining it on first use; -1 without a live board.
    int Id();
    std::optional<kit::ColRow> Anchor();
    // Drops the piece with its anchor on `cell` as a player's drop would (judged, snapped, reported).
    kit::DropResult DropOn(kit::ColRow cell);
    // Back on its anchor cell; nothing off the board.
    void ResetPos();
    // Off the board, at `position` (its tray place).
    void ReturnTo(Vector3 position);
    // Snaps or springs to a world point (its z kept).
    void MoveTo(Vector3 position);
    // Where the last drag picked it up.
    Vector3 PickedAt() const { return pickedAt_; }
    // The footprint a quarter clockwise on screen, as the piece's picture turns (off the board).
    void Rotate();
    // The board's model was rebuilt: the piece's new id there.
    void Rejoin(int id) { id_ = id; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

private:
    Vector3 pickedAt_;
    Vector2 press_;
    Vector3 grab_;
    kit::FreeSides sides_;
    int id_ = -1;
    bool disabling_ = false;
};

}  // namespace kesh::gridkit
