#pragma once
// FreeDragPiece: a piece dragged freely with the left button or the first finger while the game is
// controllable and not busy. It keeps under the point that took it (the offset is taken at the
// press), follows the pointer within its bounds and reports its drop to its game, which judges it
// and moves it on or back. Turned off mid-drag it goes back where it woke.

#include "engine/core/Delegate.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh::mgview {

class FreeDragPiece : public KeshDragInput {
    KESH_OBJECT(FreeDragPiece, KeshDragInput)
public:
    // Bounds of the dragged position (either may be absent).
    Ptr<Transform> minPos;
    Ptr<Transform> maxPos;

    // The game's gate: while it answers true no drag begins (a dead owner answers false).
    Delegate<bool()> busy;
    // A drag ended; the piece is still where the pointer left it.
    Event<void(FreeDragPiece*)> onDropped;

    // Where the piece stood when it woke; a refused drop sends it back there.
    Vector3 Origin() const { return origin_; }
    void ToOrigin() { transform()->SetLocalPosition(origin_); }

    void OnAwake() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDisabled() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

private:
    bool Takes(const PointerEventData& data) const;

    Vector3 grab_, origin_;
    bool disabling_ = false;
};

}  // namespace kesh::mgview
