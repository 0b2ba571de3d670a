#include "game/minigames/placement/GridPiece.h"

#include <cmath>

#include "game/minigames/placement/GridBoard.h"

namespace kesh::gridkit {

kit::Footprint GridPiece::Footprint() const {
    kit::Footprint cells;
    cells.reserve(posList.size());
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
    if (result == kit::DropResult::Placed || Anchor()) {
        ResetPos();
    } else {
        transform()->SetPosition(pickedAt_);
    }
    judge->onDropped.Invoke(this, result);
    return result;
}

void GridPiece::ResetPos() {
    auto anchor = Anchor();
    if (!anchor) return;
    Vector3 at = board->PositionOf(*anchor);
    transform()->SetPosition({at.x, at.y, transform()->position().z});
}

void GridPiece::ReturnTo(Vector3 position) {
    if (Id() >= 0) board->Model().Remove(id_);
    transform()->SetPosition(position);
}

void GridPiece::OnBeginDrag(PointerEventData& data) {
    if (!IsLeftMouse(data) || !board || (busy && busy())) return;
    KeshDragInput::OnBeginDrag(data);
}

void GridPiece::OnDragBeginHandle(Vector2 fingerPos, Vector2) {
    pickedAt_ = transform()->position();
    grab_ = pickedAt_ - GetWorldPos(fingerPos);
    sides_ = Id() >= 0 && board->useDirLock ? board->Model().FreeSidesOf(id_) : kit::FreeSides{};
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
    DropOn(board->CellAt(transform()->position()));
}

void GridPiece::OnDisabled() {
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

void GridPiece::OnDestroyed() {
    // The cells it held are free for the others.
    if (board && id_ >= 0) board->Leave(id_);
}

}  // namespace kesh::gridkit

KESH_TYPE(kesh::gridkit::GridPiece) { KESH_FIELDS(kesh::gridkit::GridPiece, board, posList); }
