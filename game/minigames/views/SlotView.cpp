/*
 * Keeps the two-way link between a slot and its piece, occupant on one side and slot on the other.
 * Place does not ask Accepts, so the caller checks first.
 */
#include "game/minigames/views/SlotView.h"

#include "game/minigames/views/PieceDrag.h"

namespace kesh::mgview {

bool SlotView::Accepts(const PieceDrag& piece) const {
    if (occupant && occupant.get() != &piece) return false;
    return accept.empty() || accept == piece.id;
}

void SlotView::Place(PieceDrag& piece) {
    // The old slot lets go before the new links are written, because its Clear also empties the
    // piece's own link.
    if (piece.slot && piece.slot.get() != this) piece.slot->Clear();
    if (occupant && occupant.get() != &piece) Clear();
    occupant = Ptr<PieceDrag>(&piece);
    piece.slot = Ptr<SlotView>(this);
    piece.transform()->SetPosition(AnchorPosition());
}

void SlotView::Clear() {
    // A piece that already points to another slot keeps that link.
    if (occupant && occupant->slot.get() == this) occupant->slot = nullptr;
    occupant = nullptr;
}

Vector3 SlotView::AnchorPosition() const { return (anchor ? anchor.get() : transform())->position(); }

}  // namespace kesh::mgview

KESH_TYPE(kesh::mgview::SlotView) { KESH_FIELDS(kesh::mgview::SlotView, accept, anchor, occupant); }
