/*
 * Turns a drag into a move on the board's rule model and then puts the piece where the model says.
 * A drag passes through OnBeginDrag, OnDragBeginHandle, OnDragMoveHandle and OnDragEndHandle,
 * which share the press point, the grab offset and the pick-up position; its end goes to the
 * game's onLetGo and, if that declines, to DropOn. Id joins the piece to the model on first need;
 * from then on the model knows its cells and the transform follows.
 */
#include "game/minigames/placement/GridPiece.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/tween/components/SpringPosition.h"
#include "game/minigames/placement/GridBoard.h"

namespace kesh::gridkit {

kit::Footprint GridPiece::Footprint() const {
    kit::Footprint cells;
    cells.reserve(posList.size());
    // Rounded to the nearest cell, since a stored 0.9999 cut to int would give column 0 and not 1.
    for (Vector2 p : posList) cells.emplace_back(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    return cells;
}

int GridPiece::Id() {
    if (!board) return -1;
    if (id_ < 0) id_ = board->Join(this);
    return id_;
}

std::optional<kit::ColRow> GridPiece::Anchor() {
    int id = Id();
    if (id < 0) return std::nullopt;
    return board->Model().AnchorOf(id);
}

kit::DropResult GridPiece::DropOn(kit::ColRow cell) {
    int id = Id();
    if (id < 0) return kit::DropResult::OffBoard;
    GridBoard* judge = board.get();
    kit::DropResult result = judge->Model().Drop(id, cell, judge->markAnchor);
    // A refused piece that still has an anchor goes back to it; pickedAt_ serves only a piece
    // standing on no cell.
    if (result == kit::DropResult::Placed || Anchor()) {
        ResetPos();
    } else {
        MoveTo(pickedAt_);
    }
    judge->onDropped.Invoke(this, result);
    return result;
}

void GridPiece::ResetPos() {
    auto anchor = Anchor();
    if (!anchor) return;
    MoveTo(board->PositionOf(*anchor));
}

void GridPiece::ReturnTo(Vector3 position) {
    if (Id() >= 0) board->Model().Remove(id_);
    MoveTo(position);
}

void GridPiece::Rotate() {
    // Taken before posList is cleared, as Footprint reads that list; the model gets the new shape
    // only once the list is refilled.
    kit::Footprint turned = kit::RotateFootprint(Footprint(), 1);
    posList.clear();
    for (kit::ColRow c : turned) posList.emplace_back(static_cast<float>(c.col), static_cast<float>(c.row));
    if (Id() >= 0) board->Model().SetFootprint(id_, Footprint());
}

void GridPiece::MoveTo(Vector3 position) {
    Vector3 at(position.x, position.y, transform()->position().z);
    if (springStrength <= 0) {
        // A spring still running would pull the piece away from the place set here.
        if (auto* spring = GetComponent<SpringPosition>()) spring->SetEnabled(false);
        transform()->SetPosition(at);
        return;
    }
    SpringPosition* spring = SpringPosition::Begin(gameObject(), at, springStrength);
    spring->worldSpace = true;
}

void GridPiece::OnBeginDrag(PointerEventData& data) {
    if (!IsLeftMouse(data) || !board || (busy && busy())) return;
    press_ = data.pressPosition;
    if (!canvasRect) {
        // Screen points map onto the canvas the piece is drawn on (an overlay: screen pixels).
        if (auto* graphic = GetComponent<Graphic>())
            if (Canvas* canvas = graphic->canvas()) canvasRect = canvas->rootCanvas()->gameObject()->GetComponent<RectTransform>();
    }
    KeshDragInput::OnBeginDrag(data);
}

void GridPiece::OnDragBeginHandle(Vector2, Vector2) {
    if (auto* spring = GetComponent<SpringPosition>()) spring->SetEnabled(false);
    pickedAt_ = transform()->position();
    // Measured from the press: with the piece at x 200 and the press at 180 the offset is 20, so a
    // finger at 250 puts the piece at 270.
    grab_ = pickedAt_ - GetWorldPos(press_);
    sides_ = Id() >= 0 && board->useDirLock ? board->Model().FreeSidesOf(id_) : kit::FreeSides{};
    if (dragParent && transform()->parent() != dragParent.get()) transform()->SetParent(dragParent.get(), true);
    transform()->SetAsLastSibling();  // drawn above the other pieces while it moves
}

void GridPiece::OnDragMoveHandle(Vector2 fingerPos, Vector2) {
    Vector3 at = GetWorldPos(fingerPos) + grab_;
    auto anchor = board && board->useDirLock ? Anchor() : std::nullopt;
    if (anchor) {
        Vector3 held = board->PositionOf(*anchor);
        kit::HoldOnFreeSides(sides_, held.x, held.y, at.x, at.y);
    }
    transform()->SetPosition({at.x, at.y, pickedAt_.z});
}

void GridPiece::OnDragEndHandle(Vector2) {
    if (disabling_ || !board) {
        // Turned off mid-drag, or the board is gone: back where it was picked up.
        transform()->SetPosition(pickedAt_);
        return;
    }
    // The game's own step for a piece let go (its tray side) comes first.
    if (board->onLetGo && board->onLetGo(this)) return;
    DropOn(board->CellAt(transform()->position()));
}

void GridPiece::OnDisabled() {
    // The base call can end a running drag; the flag makes OnDragEndHandle put the piece back and
    // not judge a drop.
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

// Uses id_ and not Id(), which would join a piece that never was in the model just as it goes.
void GridPiece::OnDestroyed() {
    // The cells it held are free for the others.
    if (board && id_ >= 0) board->Leave(id_);
}

}  // namespace kesh::gridkit

KESH_TYPE(kesh::gridkit::GridPiece) { KESH_FIELDS(kesh::gridkit::GridPiece, board, posList, springStrength, dragParent); }
