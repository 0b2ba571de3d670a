/*
 * Turns a finger drag into scrolling: the begin handler stores the finger's world point and the
 * view's position, and each move places the view from those two.
 */
#include "framework/media/lists/KeshWrapDragArea.h"

namespace kesh {

void KeshWrapDragArea::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    KeshDragInput::OnDragBeginHandle(fingerPos, startPos);
    cacheDragPos = GetWorldPos(fingerPos);
    if (wrapView) cacheWrapPos = wrapView->LocalPosition();
    WrapDragBegin();
}

void KeshWrapDragArea::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    KeshDragInput::OnDragMoveHandle(fingerPos, delta);
    Vector3 world = GetWorldPos(fingerPos);
    // Total offset since the drag began, not the per-event delta: a start at x 2 and a finger now
    // at 5 give 3.
    Vector2 m{world.x - cacheDragPos.x, world.y - cacheDragPos.y};
    if (movement == Movement::Horizontal)
        m.y = 0;
    else
        m.x = 0;
    if (wrapView) wrapView->LocalPosition({cacheWrapPos.x + m.x, cacheWrapPos.y + m.y, cacheWrapPos.z + (world.z - cacheDragPos.z)});
    WrapDragMove(m);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshWrapDragArea) { KESH_FIELDS(kesh::KeshWrapDragArea, movement, wrapView); }
