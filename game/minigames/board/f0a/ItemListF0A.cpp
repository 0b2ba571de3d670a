/*
 * Fills in each grid cell as it is set up, naming its child and giving it its coordinates and
 * level state. ReadyCreat resets index, the running position in itemTypes that SetItemObject
 * advances, so a rebuild starts again from the first entry.
 */
#include "game/minigames/board/f0a/ItemListF0A.h"

#include <string>

namespace kesh::f0a {

void ItemListF0A::ReadyCreat() {
    KeshInstanceList<StateF0A>::ReadyCreat();
    headItem = nullptr;
    index = 0;
    emptyCount = 0;
}

void ItemListF0A::SetItemObject(GameObject* cell, int x, int y) {
    KeshInstanceList<StateF0A>::SetItemObject(cell, x, y);
    // The template may be kept switched off.
    if (cell) cell->SetActive(true);
    StateF0A* state = GetItemObject(x, y);
    if (state) {
        if (state->child)
            state->child->gameObject()->name = std::to_string(x) + "_" + std::to_string(y) + "(" + std::to_string(index) + ")";
        state->currentIndex = {static_cast<float>(x), static_cast<float>(y)};
        if (index >= 0 && static_cast<size_t>(index) < itemTypes.size()) {
            ItemType t = itemTypes[static_cast<size_t>(index)];
            if (t != ItemType::disable) ++emptyCount;
            if (t == ItemType::full) headItem = state;
            state->ChangeType(t);
        }
    }
    // Counted even when the cell has no StateF0A, so that later cells still match their entries.
    ++index;
}

}  // namespace kesh::f0a

KESH_TYPE(kesh::f0a::ItemListF0A) { KESH_FIELDS(kesh::f0a::ItemListF0A, itemTypes); }
