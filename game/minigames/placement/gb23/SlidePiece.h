#pragma once
// SlidePiece: one piece of the key puzzle. It reports its press (on every press: the game
// registers it where it lies), the moves of its drag and the drag's end; the game moves it. A
// drag takes the left button or the first finger, only while the game is controllable and its
// game is not busy.

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh::gb23 {

class SlidePiece : public KeshDragInput {
    KESH_OBJECT(SlidePiece, KeshDragInput)
public:
    bool isKey = false;
    // The covered cells as offsets (column right, row down) from the owner cell, (0, 0) among them.
    std::vector<Vector2> posList;
    // The point that rests on the owner cell's centre; the piece's own position when none.
    Ptr<Transform> checkAnchor;
    // Played when a drag ends on another cell than the last one that sounded.
    std::string au_move;

    Delegate<bool()> busy;
    Event<void(SlidePiece*, Vector2)> onPressed;
    Event<void(SlidePiece*, Vector2)> onMoved;
    Event<void(SlidePiece*)> onReleased;

    Transform* Anchor() const { return checkAnchor ? checkAnchor.get() : transform(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDisabled() override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

private:
    bool disabling_ = false;
};

}  // namespace kesh::gb23
