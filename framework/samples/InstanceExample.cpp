/*
 * Slots get their kinds while the grid creates them, with curIndex as the running position in
 * typeList. A dropped piece goes from ShipItemExample::DragEnd to InstanceExample::OnDragEnd,
 * which looks up the cell under it and either moves the piece in or resets it.
 */
#include "framework/samples/InstanceExample.h"

#include "engine/core/Debug.h"

namespace kesh {

void ShipInstaceList::IsCreated(GameObject* cell, int, int) {
    DragAreaSample* area = cell ? cell->GetComponent<DragAreaSample>() : nullptr;
    if (area) {
        if (curIndex >= 0 && static_cast<size_t>(curIndex) < typeList.size()) area->areaType = typeList[static_cast<size_t>(curIndex)];
        area->UpdateProperty();
    }
    // Counts a cell without a DragAreaSample too, which keeps the index in step with creation: if
    // cell 1 has none, cell 2 still takes typeList[2].
    ++curIndex;
}

void InstanceExample::OnDragEnd(ShipItemExample* piece) {
    if (!piece) return;
    ShipInstaceList* grid = shipInstanceList.get();
    if (!grid) {
        piece->ResetPos();
        return;
    }
    KeshPoint2 index = grid->GetIndexByPosition(piece->transform()->position(), false);
    Debug::Log("当前触发索引：" + index.ToString());
    // The bounds test comes first, so GetItemObject is asked only for an index inside the grid.
    DragAreaSample* cell = grid->CheckOutSide(index) ? nullptr : grid->GetItemObject(index);
    if (cell && cell->IsAllowIn())
        cell->MoveIn(piece);
    else
        piece->ResetPos();
}

void ShipItemExample::DragEnd(GameObject* from, GameObject* to) {
    if (!example) {
        DragItemSample::DragEnd(from, to);
        return;
    }
    // Calls the base of DragItemSample directly, skipping its own DragEnd, because OnDragEnd
    // decides where the piece ends up.
    KeshDragAndDrop::DragEnd(from, to);
    example->OnDragEnd(this);
}

}  // namespace kesh

KESH_TYPE(kesh::ShipInstaceList) { KESH_FIELDS(kesh::ShipInstaceList, typeList, curIndex); }

KESH_TYPE(kesh::InstanceExample) { KESH_FIELDS(kesh::InstanceExample, shipInstanceList); }

KESH_TYPE(kesh::ShipItemExample) { KESH_FIELDS(kesh::ShipItemExample, example); }
