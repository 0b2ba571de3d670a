/*
 * Turns a pointer drag into the movement of one bottle and hands the drop to its listeners. The
 * begin handler takes the offset from pointer to bottle, and each move adds it back, so the bottle
 * does not jump to the pointer.
 */
#include "game/minigames/placement/gg8/Bottle.h"

#include "framework/tween/components/SpringPosition.h"

namespace kesh::gg8 {

void Bottle::OnBeginDrag(PointerEventData& data) {
    if (!IsLeftMouse(data) || (busy && busy())) return;
    KeshDragInput::OnBeginDrag(data);
}

void Bottle::OnDragBeginHandle(Vector2 fingerPos, Vector2) {
    if (Transform* place = transform()->parent()) place->SetAsLastSibling();  // drawn above the others
    // A spring still running from an earlier drop would pull the bottle away from the pointer.
    if (auto* spring = GetComponent<SpringPosition>()) spring->SetEnabled(false);
    grab_ = transform()->position() - GetWorldPos(fingerPos);
}

void Bottle::OnDragMoveHandle(Vector2 fingerPos, Vector2) {
    Vector3 at = GetWorldPos(fingerPos) + grab_;
    transform()->SetPosition({at.x, at.y, transform()->position().z});
}

void Bottle::OnDragEndHandle(Vector2) {
    if (Transform* place = transform()->parent()) place->SetAsLastSibling();
    if (disabling_) {
        // Turned off mid-drag: back on its place at once, with nothing left running.
        transform()->SetLocalPosition({0, 0, 0});
        return;
    }
    onDropped.Invoke(this);
}

void Bottle::OnDisabled() {
    // Raised only around the base call, so that a drag ended by it resets the bottle instead of
    // reporting a drop.
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

}  // namespace kesh::gg8

KESH_TYPE(kesh::gg8::Bottle) {}
