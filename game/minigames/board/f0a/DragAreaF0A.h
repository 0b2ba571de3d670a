#pragma once
// DragAreaF0A: the one-stroke board's input. A press with the left button (or the first finger)
// offers its point to the path; each drag move offers the pointer kept within the area's own
// rectangle. Begin and end add nothing.

#include "framework/media/drag/KeshDragArea.h"

namespace kesh::f0a {

class GameF0A;

class DragAreaF0A : public KeshDragArea {
    KESH_OBJECT(DragAreaF0A, KeshDragArea)
public:
    Ptr<GameF0A> game;

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
};

}  // namespace kesh::f0a
