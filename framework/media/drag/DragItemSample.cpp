/*
 * Ties a dragged piece to the slot it sits in. A drag stores the piece's position in cachePos, and
 * its end either hands the piece to the slot's MoveIn or calls ResetPos. The link has two sides,
 * this piece's owner and the slot's inItem; ClearAreaOwner and SetAreaInItem write just the slot's
 * side.
 */
#include "framework/media/drag/DragItemSample.h"

namespace kesh {

void DragItemSample::SetOwner(DragAreaSample* slot) {
    owner = slot;
    if (!slot) return;
    Vector3 p = slot->putAnchor ? slot->putAnchor->position() : slot->transform()->position();
    transform()->SetPosition(Vector3(p.x, p.y, 0));
}

// Sums local positions: slot (100, 50), offset (0, 10) and anchor (5, 0) give (105, 60), which
// fits a piece under the same parent as the slot. A null slot clears owner and leaves the piece
// where it is.
void DragItemSample::SetOwnerAndPos(DragAreaSample* slot, Vector3 offset) {
    owner = slot;
    if (!slot) return;
    Vector3 p = slot->transform()->localPosition() + offset;
    if (slot->putAnchor) p = p + slot->putAnchor->localPosition();
    transform()->SetLocalPosition(p);
}

void DragItemSample::OwnerMoveOut() {
    if (!owner) return;
    owner->MoveOut();
    owner = nullptr;
}

// The piece's own owner stays set, so SetAreaInItem can restore the slot's link later.
void DragItemSample::ClearAreaOwner() {
    if (owner) owner->inItem = nullptr;
}

void DragItemSample::SetAreaInItem() {
    if (owner) owner->inItem = this;
}

void DragItemSample::DragBegin(GameObject* from) {
    KeshDragAndDrop::DragBegin(from);
    cachePos = transform()->position();
}

void DragItemSample::DragEnd(GameObject* from, GameObject* to) {
    KeshDragAndDrop::DragEnd(from, to);
    DragAreaSample* slot = to ? to->GetComponent<DragAreaSample>() : nullptr;
    if (slot && slot->IsAllowIn())
        slot->MoveIn(this);
    else
        ResetPos();
}

}  // namespace kesh

KESH_TYPE(kesh::DragItemSample) {
    using T = kesh::DragItemSample;
    t.Method("OwnerMoveOut", &T::OwnerMoveOut);
    t.Method("MoveOut", &T::MoveOut);
    t.Method("ClearAreaOwner", &T::ClearAreaOwner);
    t.Method("SetAreaInItem", &T::SetAreaInItem);
    t.Method("ResetPos", &T::ResetPos);
}
