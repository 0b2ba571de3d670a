#pragma once
// GB24Obj: one object of the row (a free-drag piece held to its line). A drag moves it left and
// right only, within its bounds' x, carries its background clip along and tells its manager of
// every move.

#include "game/minigames/views/FreeDragPiece.h"

namespace kesh::gb24 {

class GB24Obj : public mgview::FreeDragPiece {
    KESH_OBJECT(GB24Obj, mgview::FreeDragPiece)
public:
    // Moved with the object (may be absent).
    Ptr<Transform> bgClipT;

    // The object moved under the pointer.
    Event<void(GB24Obj*)> onMoved;

    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;

private:
    float line_ = 0;
};

}  // namespace kesh::gb24
