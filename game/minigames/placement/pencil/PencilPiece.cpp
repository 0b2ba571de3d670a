/*
 * Handles the turning and dragging of one pencil and passes the drag on as events. An accepted
 * press takes the offset to the pointer, the drag's begin stores the start position and blocks
 * clicks, and each move places the pencil before telling its listeners. Turning is separate: Turn
 * adds to the angle, then ShowTurn works out size, picture and points from the stored flat layout.
 */
#include "game/minigames/placement/pencil/PencilPiece.h"

#include <cmath>

namespace kesh::pencil {

bool PencilPiece::Takes(const PointerEventData& data) const {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    return firstPointer && IsLeftMouse(data) && Controllable() && !(busy && busy());
}

void PencilPiece::Turn() {
    angle_ += 90;
    ShowTurn();
}

void PencilPiece::ShowTurn() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // The flat layout is stored on the first call, before anything is altered. Each turn starts
    // from it, so swapped sizes and turned points do not build up from one turn to the next.
    if (flatPoints_.empty()) {
        for (const auto& point : points) flatPoints_.push_back(point ? point->localPosition() : Vector3());
        if (rect) flatSize_ = rect->rect().size();
    }
    // The angle keeps growing, so it is reduced to 0 to 3 quarters: 450 gives 5, then 1. Adding 4
    // would bring a negative remainder into range too.
    int quarter = (static_cast<int>(std::lround(angle_ / 90)) % 4 + 4) % 4;
    bool upright = quarter % 2 == 1;
    // A half turn turns the object; a quarter turn stands the picture and the points upright.
    transform()->SetLocalEulerAngles({0, 0, quarter >= 2 ? 180.f : 0.f});
    if (rect) {
        rect->SetSizeWithCurrentAnchors(0, upright ? flatSize_.y : flatSize_.x);
        rect->SetSizeWithCurrentAnchors(1, upright ? flatSize_.x : flatSize_.y);
    }
    if (image && flatSprite && uprightSprite) {
        image->sprite = upright ? uprightSprite : flatSprite;
        image->SetVerticesDirty();
    }
    for (size_t i = 0; i < points.size() && i < flatPoints_.size(); ++i) {
        Vector3 p = flatPoints_[i];
        // Upright, a point at (2, 1) moves to (-1, 2). At three quarters the object's half turn
        // comes on top and shows it at (1, -2).
        if (points[i]) points[i]->SetLocalPosition(upright ? Vector3(-p.y, p.x, p.z) : p);
    }
}

void PencilPiece::OnPointerDown(PointerEventData& data) {
    pressed_ = Takes(data);
    // Taken at the press, so the pencil keeps under the point that took it once the drag begins.
    if (pressed_) grab_ = transform()->position() - GetWorldPos(data.position);
}

void PencilPiece::OnPointerClick(PointerEventData& data) {
    // canClick_ is false from the drag's begin until the pause after its end, so a click arriving
    // with the release does not turn the pencil.
    if (inTray && canClick_ && !IsDragging() && Takes(data)) Turn();
}

void PencilPiece::OnBeginDrag(PointerEventData& data) {
    if (!Takes(data)) return;
    KeshDragInput::OnBeginDrag(data);
}

void PencilPiece::OnDragBeginHandle(Vector2 fingerPos, Vector2) {
    // Without an accepted press, grab_ would be left over from an earlier one, so it is taken
    // here.
    if (!pressed_) grab_ = transform()->position() - GetWorldPos(fingerPos);
    pickedAt_ = transform()->position();
    canClick_ = false;
    // A call still pending from the previous drag would allow clicks again in the middle of this
    // one.
    CancelInvoke("SetCanClick");
    onPicked.Invoke(this);
}

void PencilPiece::OnDragMoveHandle(Vector2 fingerPos, Vector2) {
    Vector3 at = GetWorldPos(fingerPos) + grab_;
    transform()->SetPosition({at.x, at.y, transform()->position().z});
    onMoved.Invoke(this);
}

void PencilPiece::OnDragEndHandle(Vector2) {
    pressed_ = false;
    if (disabling_) return;  // turned off mid-drag: nothing more runs on a hidden pencil
    Invoke("SetCanClick", clickPause);
    onDropped.Invoke(this);
}

void PencilPiece::OnDisabled() {
    // Lets the end handler tell a drag cut short by the base call from a real drop.
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

}  // namespace kesh::pencil

KESH_TYPE(kesh::pencil::PencilPiece) {
    KESH_FIELDS(kesh::pencil::PencilPiece, points, image, flatSprite, uprightSprite);
    // Invoke and CancelInvoke above refer to the method by this name.
    t.Method("SetCanClick", &kesh::pencil::PencilPiece::SetCanClick);
}
