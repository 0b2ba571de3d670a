/*
 * Remembers where a piece started and sends it back there; the timer or the first drag records the
 * start, whichever comes first.
 */
#include "game/minigames/placement/gb17/DragGB17.h"

namespace kesh::gb17 {

void DragGB17::OnStart() {
    GridPiece::OnStart();
    Invoke("InitPos", 0.4f);
}

void DragGB17::InitPos() {
    if (hasOrigin_) return;
    originPos_ = transform()->localPosition();
    hasOrigin_ = true;
}

void DragGB17::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    // Comes before the base handler so that the start is taken before the drag is handled.
    InitPos();
    GridPiece::OnDragBeginHandle(fingerPos, startPos);
}

void DragGB17::ResetToScroll() {
    Transform* parent = transform()->parent();
    // The stored start is local, so the parent's present transform turns it into a world point.
    ReturnTo(parent ? parent->TransformPoint(originPos_) : originPos_);
}

}  // namespace kesh::gb17

KESH_TYPE(kesh::gb17::DragGB17) {
    t.Method("InitPos", &kesh::gb17::DragGB17::InitPos);
}
