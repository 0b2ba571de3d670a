/*
 * Moves a piece with the pointer and settles it on a slot or sends it back to the world position
 * saved at the pick-up. The gate in OnBeginDrag comes first, the begin handler saves the position
 * and the grab offset, and the end handler asks the slot under the pointer. A drag leaves the slot
 * links alone, so a refused piece is still the occupant of the slot it came from.
 */
#include "game/minigames/views/PieceDrag.h"

#include "engine/tweenlib/Shortcuts.h"
#include "engine/ui/RectTransformUtility.h"

namespace kesh::mgview {

SlotView* PieceDrag::SlotAt(Vector2 screenPoint) const {
    for (const auto& s : slots) {
        if (!s || !s->gameObject()->activeInHierarchy()) continue;
        auto* rect = dynamic_cast<RectTransform*>(s->transform());
        if (rect && RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint)) return s.get();
    }
    return nullptr;
}

void PieceDrag::OnBeginDrag(PointerEventData& data) {
    if (!IsLeftMouse(data) || returning_ || (busy && busy())) return;
    KeshDragInput::OnBeginDrag(data);
}

void PieceDrag::OnDragBeginHandle(Vector2 fingerPos, Vector2) {
    pickedAt_ = transform()->position();
    grab_ = pickedAt_ - GetWorldPos(fingerPos);
    transform()->SetAsLastSibling();  // drawn above the other pieces while it moves
    onPicked.Invoke(this);
}

void PieceDrag::OnDragMoveHandle(Vector2 fingerPos, Vector2) {
    Vector3 at = GetWorldPos(fingerPos) + grab_;
    // The depth stays that of the pick-up, so the pointer's world point moves the piece in x and y
    // alone.
    transform()->SetPosition({at.x, at.y, pickedAt_.z});
}

void PieceDrag::OnDragEndHandle(Vector2 fingerPos) {
    if (disabling_) {
        // Turned off mid-drag: back where it was at once, with no tween left on a hidden piece.
        transform()->SetPosition(pickedAt_);
        return;
    }
    SlotView* target = SlotAt(fingerPos);
    if (target && target->Accepts(*this)) {
        target->Place(*this);
        onDropped.Invoke(this, target);
        return;
    }
    // The glide starts before the event, so listeners already see the piece as returning.
    GlideBack();
    onDropped.Invoke(this, nullptr);
}

void PieceDrag::GlideBack() {
    returning_ = true;
    auto* tween = tweenlib::DOMove(transform(), pickedAt_, backDuration);
    // The tween is filed under the piece, which is the key OnDisabled kills it by.
    tween->SetTarget(this);
    tween->OnComplete([self = Ptr<PieceDrag>(this)] {
        if (self) self->returning_ = false;
    });
}

void PieceDrag::OnDisabled() {
    // Raised around the base call so that a drag end reported from inside it skips the slots, the
    // glide and the events.
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
    if (returning_) {
        tweenlib::Tweens::Kill(this);
        transform()->SetPosition(pickedAt_);
        returning_ = false;
    }
}

}  // namespace kesh::mgview

KESH_TYPE(kesh::mgview::PieceDrag) { KESH_FIELDS(kesh::mgview::PieceDrag, id, slots, backDuration); }
