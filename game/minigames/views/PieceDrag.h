#pragma once
// PieceDrag: a UI piece the player drags onto slots. A drag takes the left button (or a touch) and
// one finger, and only while the game is controllable and the game's own `busy` check says no;
// dropped over a slot that accepts it, the piece sits there, else it glides back to where it was
// picked up. The glide is a tween of the piece itself, so it ends with the piece.

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/media/drag/KeshDragInput.h"
#include "game/minigames/views/SlotView.h"

namespace kesh::mgview {

class PieceDrag : public KeshDragInput {
    KESH_OBJECT(PieceDrag, KeshDragInput)
public:
    // The piece's id, matched by the slots' `accept`.
    std::string id;
    // The slots a drop may land on, tried in order.
    std::vector<Ptr<SlotView>> slots;
    // Seconds of the glide back after a refused drop.
    float backDuration = 0.25f;
    // The slot the piece sits in, if any.
    Ptr<SlotView> slot;

    // The game's own gate: while it answers true no drag begins (a dead owner answers false).
    Delegate<bool()> busy;
    // A drag began, and a drop ended (on the slot that took the piece, or null when refused).
    Event<void(PieceDrag*)> onPicked;
    Event<void(PieceDrag*, SlotView*)> onDropped;

    bool IsReturning() const { return returning_; }
    // The slot of `slots` under the screen point, whether or not it accepts the piece.
    SlotView* SlotAt(Vector2 screenPoint) const;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDisabled() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

private:
    void GlideBack();

    Vector3 pickedAt_;
    Vector3 grab_;
    bool returning_ = false;
    bool disabling_ = false;
};

}  // namespace kesh::mgview
