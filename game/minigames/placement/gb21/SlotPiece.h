#pragma once
// SlotPiece: a piece of the slot-filling game, dragged freely with the left button or the first
// finger while the game is controllable and its game is not busy. It follows the pointer within
// its bounds and reports its drop to the game, which fills a slot with it or sends it back.

#include <vector>

#include "engine/core/Delegate.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh::gb21 {

class SlotPiece : public KeshDragInput {
    KESH_OBJECT(SlotPiece, KeshDragInput)
public:
    // The slots this piece may fill, in the order they are tried.
    std::vector<int> ids;
    // Bounds of the dragged position (either may be absent).
    Ptr<Transform> minPos;
    Ptr<Transform> maxPos;

    // The game's gate: while it answers true no drag begins (a dead owner answers false).
    Delegate<bool()> busy;
    // A drag ended; the piece is still where the pointer left it.
    Event<void(SlotPiece*)> onDropped;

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

}  // namespace kesh::gb21
