#include "game/minigames/placement/gg25/GoalPiece.h"

#include <algorithm>

namespace kesh::gg25 {

void GoalPiece::OnAwake() {
    KeshDragInput::OnAwake();
    origin_ = transform()->localPosition();
}

bool GoalPiece::Takes(const PointerEventData& data) const {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    return firstPointer && IsLeftMouse(data) && Controllable() && !(busy && busy());
}

void GoalPiece::OnPointerDown(PointerEventData& data) {
    KeshDragInput::OnPointerDown(data);
    // Taken at the press, so the piece keeps under the point that took it once the drag begins.
    if (Takes(data)) grab_ = transform()->position() - GetWorldPos(data.position);
}

void GoalPiece::OnBeginDrag(PointerEventData& data) {
    if (!Takes(data)) return;
    KeshDragInput::OnBeginDrag(data);
}

void GoalPiece::OnDragBeginHandle(Vector2, Vector2) { transform()->SetAsLastSibling(); }

void GoalPiece::OnDragMoveHandle(Vector2 fingerPos, Vector2) {
    Vector3 at = GetWorldPos(fingerPos) + grab_;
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

void GoalPiece::OnDragEndHandle(Vector2) {
    if (disabling_) {
        // Turned off mid-drag: back where it started, with nothing left running.
        ToOrigin();
        return;
    }
    onDropped.Invoke(this);
}

void GoalPiece::OnDisabled() {
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

}  // namespace kesh::gg25

KESH_TYPE(kesh::gg25::GoalPiece) { KESH_FIELDS(kesh::gg25::GoalPiece, minPos, maxPos); }
