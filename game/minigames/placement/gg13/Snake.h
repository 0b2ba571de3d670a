#pragma once
// Snake: one piece of the snake puzzle, a snake or an obstacle. Its position is its reference
// point (the centre of its owner cell). It reports its press, the moves of its drag and the drag's
// end; the game moves it. A drag takes the left button or the first finger, only while the game
// is controllable and its game is not busy.

#include <vector>

#include "engine/core/Delegate.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh::gg13 {

class Snake : public KeshDragInput {
    KESH_OBJECT(Snake, KeshDragInput)
public:
    bool isSnake = false;
    // The covered cells as offsets (column right, row down) from the owner cell, (0, 0) among them.
    std::vector<Vector2> posList;

    Delegate<bool()> busy;
    Event<void(Snake*, Vector2)> onPressed;
    Event<void(Snake*, Vector2)> onMoved;
    Event<void(Snake*)> onReleased;

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDisabled() override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

private:
    bool disabling_ = false;
};

}  // namespace kesh::gg13
