/*
 * Links a slot and a piece so that each points at the other. Entry is silently refused for a null
 * piece, a forbidden slot or an occupied one.
 */
#include "framework/media/drag/DragAreaSample.h"

#include "framework/media/drag/DragItemSample.h"

namespace kesh {

void DragAreaSample::MoveIn(DragItemSample* piece) {
    if (!piece || !IsAllowIn()) return;
    // Leaving the old slot comes first: if that were this slot, a later MoveOut would clear the
    // new inItem.
    piece->OwnerMoveOut();
    inItem = piece;
    piece->SetOwner(this);
}

void DragAreaSample::MoveInOffset(DragItemSample* piece, Vector3 offset) {
    if (!piece || !IsAllowIn()) return;
    piece->OwnerMoveOut();
    inItem = piece;
    piece->SetOwnerAndPos(this, offset);
}

void DragAreaSample::SetInItem(DragItemSample* piece) {
    if (!piece) return;
    piece->OwnerMoveOut();
    inItem = piece;
}

void DragAreaSample::MoveOut() {
    if (!inItem) return;
    // The piece's back pointer is cleared first, while inItem still reaches it.
    inItem->owner = nullptr;
    inItem = nullptr;
}

void DragAreaSample::UpdateProperty() {
    if (!textMesh) return;
    textMesh->SetText(areaType == AreaType::Forbidden ? "禁停区" : "飞机场");
}

}  // namespace kesh

KESH_TYPE(kesh::DragAreaSample) {
    using T = kesh::DragAreaSample;
    KESH_FIELDS(T, areaType, textMesh, putAnchor);
    t.Method("MoveOut", &T::MoveOut);
    t.Method("ClearInItem", &T::ClearInItem);
    t.Method("UpdateProperty", &T::UpdateProperty);
}
