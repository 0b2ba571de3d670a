#pragma once
// GoalPiece: the piece of the goal game, dragged freely with the left button or the first finger
// while the game is controllable and its game is not busy. It follows the pointer within its
// bounds and reports its drop to the game, which judges whether it lies on the goal.

#include "engine/core/Delegate.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh::gg25 {

class GoalPiece : public KeshDragInput {
    KESH_OBJECT(GoalPiece, KeshDragInput)
public:
    // Bounds of the dragged position (either may be absent).
    Ptr<Transform> minPos;
    Ptr<Transform> maxPos;

    // The game's gate: while it answers true no drag begins (a dead owner answers false).
    Delegate<bool()> busy;
    // A drag ended; the piece is still where the pointer left it.
    Event<void(GoalPiece*)> onDropped;

    // Where the piece stood when it woke; a drag cut short sends it back there.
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

}  // namespace kesh::gg25
