#pragma once
// DragItemSample: a piece dragged into DragAreaSample slots. Dropped on a free slot that takes
// pieces it moves in; dropped anywhere else it returns to where its drag began.

#include "framework/media/drag/DragAreaSample.h"
#include "framework/media/drag/KeshDragAndDrop.h"

namespace kesh {

class DragItemSample : public KeshDragAndDrop {
    KESH_OBJECT(DragItemSample, KeshDragAndDrop)
public:
    Vector3 cachePos;
    Ptr<DragAreaSample> owner;

    // Puts the piece at the slot's anchor (or the slot) with z = 0.
    void SetOwner(DragAreaSample* slot);
    void SetOwnerAndPos(DragAreaSample* slot, Vector3 offset);
    void OwnerMoveOut();
    void MoveOut() { owner = nullptr; }
    void ClearAreaOwner();
    void SetAreaInItem();
    void ResetPos() { transform()->SetPosition(cachePos); }

    void DragBegin(GameObject* from) override;
    void DragEnd(GameObject* from, GameObject* to) override;
};

}  // namespace kesh
