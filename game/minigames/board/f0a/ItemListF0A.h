#pragma once
// ItemListF0A: the one-stroke board, a grid of cells made from the cell template. Each cell in
// creation order takes the next entry of `itemTypes` (cells past the list keep the template's
// state); the full cell is the path's start.

#include <vector>

#include "framework/media/lists/KeshInstanceList.h"
#include "game/minigames/board/f0a/StateF0A.h"

namespace kesh::f0a {

class ItemListF0A : public KeshInstanceList<StateF0A> {
    KESH_OBJECT(ItemListF0A, KeshInstanceList<StateF0A>)
public:
    std::vector<ItemType> itemTypes;
    Ptr<StateF0A> headItem;
    int index = 0;
    int emptyCount = 0;

    void ReadyCreat() override;
    void SetItemObject(GameObject* cell, int x, int y) override;

    StateF0A* GetSelctItem(int x, int y) const { return GetItemObject(x, y); }
    StateF0A* HeadItem() const { return headItem.get(); }
    int EmptyCount() const { return emptyCount; }
};

}  // namespace kesh::f0a
