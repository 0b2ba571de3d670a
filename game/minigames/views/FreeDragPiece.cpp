/*
 * Lets a piece be dragged freely within an optional rectangle and reports where it is let go
 * through onDropped. The press records the offset between piece and pointer, each move applies
 * that offset and clamps the result, and the end of the drag either reports the drop or, when the
 * piece is being disabled, sends it home.
 */
#include "game/minigames/views/FreeDragPiece.h"

#include <algorithm>

namespace kesh::mgview {

void FreeDragPiece::OnAwake() {
    KeshDragInput::OnAwake();
    origin_ = transform()->localPosition();
}

bool FreeDragPiece::Takes(const PointerEventData& data) const {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    // An unset busy counts as not busy; it is called only when present.
    return firstPointer && IsLeftMouse(data) && Controllable() && !(busy && busy());
}

void FreeDragPiece::OnPointerDown(PointerEventData& data) {
    KeshDragInput::OnPointerDown(data);
    // Taken at the press, so the piece keeps under the point that took it once the drag begins.
    if (Takes(data)) grab_ = transform()->position() - GetWorldPos(data.position);
}

void FreeDragPiece::OnBeginDrag(PointerEventData& data) {
    // A refused drag never reaches the base class, so it is not begun there.
    if (!Takes(data)) return;
    KeshDragInput::OnBeginDrag(data);
}

void FreeDragPiece::OnDragBeginHandle(Vector2, Vector2) { transform()->SetAsLastSibling(); }

void FreeDragPiece::OnDragMoveHandle(Vector2 fingerPos, Vector2) {
    Vector3 at = GetWorldPos(fingerPos) + grab_;
    // With the piece at x 5 pressed at 4.5, grab_.x is 0.5; a pointer at 7 asks for 7.5, and a
    // maxPos at 7 holds it to 7. The minimum is applied last, so it wins if the two corners cross.
    if (maxPos) {
        at.x = std::min(at.x, maxPos->position().x);
        at.y = std::min(at.y, maxPos->position().y);
    }
    if (minPos) {
        at.x = std::max(at.x, minPos->position().x);
        at.y = std::max(at.y, minPos->position().y);
    }
    transform()->SetPosition({at.x, at.y, transform()->position().z});
}

void FreeDragPiece::OnDragEndHandle(Vector2) {
    if (disabling_) {
        // Turned off mid-drag: back where it started, with nothing left running.
        ToOrigin();
        return;
    }
    onDropped.Invoke(this);
}

void FreeDragPiece::OnDisabled() {
    // The flag surrounds the base call so that a drag ended from within it takes the way back to
    // the origin and raises no onDropped.
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

}  // namespace kesh::mgview

KESH_TYPE(kesh::mgview::FreeDragPiece) { KESH_FIELDS(kesh::mgview::FreeDragPiece, minPos, maxPos); }
