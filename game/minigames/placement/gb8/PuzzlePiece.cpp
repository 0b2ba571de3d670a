/*
 * Turns pointer events into press, tap and drop events for one piece and runs its timed rotation.
 * A press records the grab offset that the drag handlers add to the finger's position, and
 * dragged_ tells a tap from a drag on release. TurnTo sets up a turn that Update carries out frame
 * by frame.
 */
#include "game/minigames/placement/gb8/PuzzlePiece.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace kesh::gb8 {

bool PuzzlePiece::Takes(const PointerEventData& data) const {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    return firstPointer && IsLeftMouse(data) && Controllable() && !(busy && busy());
}

void PuzzlePiece::SetAngle(float degrees) {
    angle_ = degrees;
    transform()->SetLocalEulerAngles({0, 0, degrees});
}

void PuzzlePiece::TurnTo(float degrees, float seconds) {
    // Starts from the angle shown now, so a turn that interrupts another doesn't jump.
    from_ = angle_;
    to_ = degrees;
    elapsed_ = 0;
    duration_ = seconds;
    // A duration of 0 never reaches Update, which divides by it.
    turning_ = seconds > 0;
    if (!turning_) SetAngle(degrees);
}

void PuzzlePiece::Update() {
    if (!turning_) return;
    elapsed_ += Time::deltaTime();
    // Going from 24 to 0 degrees over 0.1 s, 0.05 s gives t 0.5 and angle 12. The cap stops a long
    // frame from overshooting.
    float t = std::min(elapsed_ / duration_, 1.f);
    SetAngle(from_ + (to_ - from_) * t);
    if (t >= 1.f) turning_ = false;
}

Vector3 PuzzlePiece::AnchorPosition() const { return (checkAnchor ? checkAnchor.get() : transform())->position(); }

void PuzzlePiece::OnPointerDown(PointerEventData& data) {
    // Cleared first, so a refused press leaves no old one standing.
    pressed_ = false;
    if (!Takes(data)) return;
    pressed_ = true;
    dragged_ = false;
    // Taken at the press, so the piece keeps under the point that took it once the drag begins.
    grab_ = transform()->position() - GetWorldPos(data.position);
    transform()->SetAsLastSibling();  // drawn above the other pieces
    onPressed.Invoke(this);
}

void PuzzlePiece::OnPointerUp(PointerEventData& data) {
    bool tap = pressed_ && !dragged_ && !IsDragging();
    pressed_ = false;
    // Asked again because the game may have become busy since the press.
    if (tap && Takes(data)) onTapped.Invoke(this);
}

void PuzzlePiece::OnBeginDrag(PointerEventData& data) {
    if (!Takes(data)) return;
    KeshDragInput::OnBeginDrag(data);
}

void PuzzlePiece::OnDragBeginHandle(Vector2 fingerPos, Vector2) {
    // The drag can be accepted though the press was refused; the offset is then taken here.
    if (!pressed_) grab_ = transform()->position() - GetWorldPos(fingerPos);
    dragged_ = true;
}

void PuzzlePiece::OnDragMoveHandle(Vector2 fingerPos, Vector2) {
    Vector3 at = GetWorldPos(fingerPos) + grab_;
    transform()->SetPosition({at.x, at.y, transform()->position().z});
}

void PuzzlePiece::OnDragEndHandle(Vector2) {
    if (disabling_) return;  // turned off mid-drag: it stays where it is
    onDropped.Invoke(this);
}

void PuzzlePiece::OnDisabled() {
    // Raised around the base call, so a drop reported during it is ignored.
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
    turning_ = false;
}

}  // namespace kesh::gb8

KESH_TYPE(kesh::gb8::PuzzlePiece) { KESH_FIELDS(kesh::gb8::PuzzlePiece, number, footprint, checkAnchor); }
