#pragma once
// The drag-and-place grid of the samples: a grid of slots whose kinds come from a list in
// creation order, and ship pieces that, dropped on the grid, move into the free slot under them
// or return to where their drag began.

#include <vector>

#include "framework/core/app/BaseObject.h"
#include "framework/media/drag/DragAreaSample.h"
#include "framework/media/drag/DragItemSample.h"
#include "framework/media/lists/KeshInstanceList.h"

namespace kesh {

class ShipItemExample;

// The grid: cell i (row by row, left to right) takes typeList[i]; cells past the list keep their own kind.
class ShipInstaceList : public KeshInstanceList<DragAreaSample> {
    KESH_OBJECT(ShipInstaceList, KeshInstanceList<DragAreaSample>)
public:
    std::vector<AreaType> typeList;
    int curIndex = 0;

    void ReadyCreat() override { curIndex = 0; }
    void IsCreated(GameObject* cell, int x, int y) override;
};

class InstanceExample : public BaseObject {
    KESH_OBJECT(InstanceExample, BaseObject)
public:
    Ptr<ShipInstaceList> shipInstanceList;

    // The piece's drop: into the grid cell under it when that cell admits it, else back.
    void OnDragEnd(ShipItemExample* piece);
};

class ShipItemExample : public DragItemSample {
    KESH_OBJECT(ShipItemExample, DragItemSample)
public:
    Ptr<InstanceExample> example;

    void DragEnd(GameObject* from, GameObject* to) override;
};

}  // namespace kesh
