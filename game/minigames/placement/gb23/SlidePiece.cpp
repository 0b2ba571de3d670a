/*
 * Turns pointer input on a puzzle piece into press, move and release events, leaving the movement
 * to the listeners. A press is reported even while the game is busy, as only the start of a drag
 * asks busy.
 */
#include "game/minigames/placement/gb23/SlidePiece.h"

namespace kesh::gb23 {

void SlidePiece::OnPointerDown(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (firstPointer && IsLeftMouse(data)) onPressed.Invoke(this, data.position);
}

void SlidePiece::OnBeginDrag(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || !IsLeftMouse(data) || (busy && busy())) return;
    KeshDragInput::OnBeginDrag(data);
}

void SlidePiece::OnDragMoveHandle(Vector2 fingerPos, Vector2) { onMoved.Invoke(this, fingerPos); }

void SlidePiece::OnDragEndHandle(Vector2) {
    if (!disabling_) onReleased.Invoke(this);
}

void SlidePiece::OnDisabled() {
    // Raised around the base call so that a drag end coming from within it is not reported as a
    // release.
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

}  // namespace kesh::gb23

KESH_TYPE(kesh::gb23::SlidePiece) { KESH_FIELDS(kesh::gb23::SlidePiece, isKey, posList, checkAnchor, au_move); }
