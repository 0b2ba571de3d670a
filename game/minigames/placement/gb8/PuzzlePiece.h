#pragma once
// PuzzlePiece: one jigsaw piece. A press straightens it, a drag carries it, and it tells its game
// of the press, of a tap that was no drag, and of the drop; the game decides where it lies and
// how it turns. Input takes the left button or the first finger, only while the game is
// controllable and its game is not busy. The turn is the piece's own, run by its Update, so it
// ends with the piece.

#include <vector>

#include "engine/core/Delegate.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh::gb8 {

class PuzzlePiece : public KeshDragInput {
    KESH_OBJECT(PuzzlePiece, KeshDragInput)
public:
    // The piece's number (the cell it belongs on carries it); 0 counts for no cell.
    int number = 0;
    // Cell offsets (column right, row down) from the anchor cell that must stay on the board.
    std::vector<Vector2> footprint;
    // The point that lands on the centre of the anchor cell; the piece's own position when none.
    Ptr<Transform> checkAnchor;

    Delegate<bool()> busy;
    Event<void(PuzzlePiece*)> onPressed;
    Event<void(PuzzlePiece*)> onTapped;
    Event<void(PuzzlePiece*)> onDropped;

    // The rotation about the screen axis in degrees, as last set (never wrapped).
    float Angle() const { return angle_; }
    bool IsTurning() const { return turning_; }
    // Turns from the current angle to `degrees` over `seconds` (at once for 0).
    void TurnTo(float degrees, float seconds);
    Vector3 AnchorPosition() const;

    void Update() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDisabled() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

private:
    bool Takes(const PointerEventData& data) const;
    void SetAngle(float degrees);

    float angle_ = 0, from_ = 0, to_ = 0, elapsed_ = 0, duration_ = 0;
    bool turning_ = false;
    bool pressed_ = false;
    bool dragged_ = false;
    bool disabling_ = false;
    Vector3 grab_;
};

}  // namespace kesh::gb8
