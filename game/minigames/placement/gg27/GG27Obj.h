#pragma once
// GG27Obj: one object of the stack (a free-drag piece held to its column). A drag moves it up and
// down only, within its bounds' y, and tells its manager of every move; `bottom` and `top` mark
// its lower and upper edge for the packing.

#include "game/minigames/views/FreeDragPiece.h"

namespace kesh::gg27 {

class GG27Obj : public mgview::FreeDragPiece {
    KESH_OBJECT(GG27Obj, mgview::FreeDragPiece)
public:
    Ptr<Transform> top;
    Ptr<Transform> bottom;

    // The object moved under the pointer.
    Event<void(GG27Obj*)> onMoved;

    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;

private:
    float column_ = 0;
};

}  // namespace kesh::gg27
