#pragma once
// Bottle: one bottle of the swapping game, dragged with the left button or the first finger while
// the game is controllable and its game is not busy. It follows the pointer and reports its drop
// to the game, which springs it (and the bottle it swapped with) to their places.

#include "engine/core/Delegate.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh::gg8 {

class Bottle : public KeshDragInput {
    KESH_OBJECT(Bottle, KeshDragInput)
public:
    // The game's gate: while it answers true no drag begins (a dead owner answers false).
    Delegate<bool()> busy;
    // A drag ended; the bottle is still where the pointer left it.
    Event<void(Bottle*)> onDropped;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDisabled() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

private:
    Vector3 grab_;
    bool disabling_ = false;
};

}  // namespace kesh::gg8
