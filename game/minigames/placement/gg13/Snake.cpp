/*
 * Turns pointer input into the piece's events, letting through only the left button with pointer
 * id -1 or 0. The piece never moves itself here.
 */
#include "game/minigames/placement/gg13/Snake.h"

namespace kesh::gg13 {

void Snake::OnPointerDown(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (firstPointer && IsLeftMouse(data)) onPressed.Invoke(this, data.position);
}

void Snake::OnBeginDrag(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    // An unset `busy` counts as not busy.
    if (!firstPointer || !IsLeftMouse(data) || (busy && busy())) return;
    KeshDragInput::OnBeginDrag(data);
}

void Snake::OnDragMoveHandle(Vector2 fingerPos, Vector2) { onMoved.Invoke(this, fingerPos); }

void Snake::OnDragEndHandle(Vector2) {
    if (!disabling_) onReleased.Invoke(this);
}

void Snake::OnDisabled() {
    // While this is set, a drag end raised by the base call stays silent, so disabling a piece
    // never counts as a release.
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

}  // namespace kesh::gg13

KESH_TYPE(kesh::gg13::Snake) { KESH_FIELDS(kesh::gg13::Snake, isSnake, posList); }
