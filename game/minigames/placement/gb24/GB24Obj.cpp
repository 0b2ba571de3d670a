/*
 * Holds a dragged object to the height at which the drag found it. The base class moves the object
 * freely, then its y is put back, the background clip follows in x, and onMoved tells the
 * listener.
 */
#include "game/minigames/placement/gb24/GB24Obj.h"

#include "engine/tweenlib/Tween.h"

namespace kesh::gb24 {

void GB24Obj::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    // A tween still carrying it to its last slot stops where it is.
    tweenlib::Tweens::Kill(transform());
    if (bgClipT) tweenlib::Tweens::Kill(bgClipT.get());
    // Taken after the tween is stopped and before the base handler runs, so later moves have a
    // settled height to return to.
    line_ = transform()->position().y;
    FreeDragPiece::OnDragBeginHandle(fingerPos, startPos);
}

void GB24Obj::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    FreeDragPiece::OnDragMoveHandle(fingerPos, delta);
    Vector3 at = transform()->position();
    transform()->SetPosition({at.x, line_, at.z});
    if (bgClipT) bgClipT->SetPosition({at.x, line_, bgClipT->position().z});
    onMoved.Invoke(this);
}

}  // namespace kesh::gb24

KESH_TYPE(kesh::gb24::GB24Obj) { KESH_FIELDS(kesh::gb24::GB24Obj, bgClipT); }
