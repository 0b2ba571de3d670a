/*
 * Keeps the cell's side of the links, without duplicates, and a position read once on waking, so
 * moving the cell later does not change `pos()`.
 */
#include "game/minigames/board/gg24/GridCell.h"

#include <algorithm>

#include "game/minigames/board/gg24/GG24Obj.h"

namespace kesh::gg24 {

void GridCell::OnAwake() {
    BaseObject::OnAwake();
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) pos_ = rect->anchoredPosition;
}

void GridCell::Add(GG24Obj* piece) {
    if (!piece) return;
    for (const auto& l : lines)
        if (l.get() == piece) return;
    lines.push_back(Ptr<GG24Obj>(piece));
}

void GridCell::Remove(GG24Obj* piece) {
    // Leaves `idle` alone; GG24Obj::ClearCells sets it before calling here.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [piece](const Ptr<GG24Obj>& l) { return l.get() == piece; }), lines.end());
}

}  // namespace kesh::gg24

KESH_TYPE(kesh::gg24::GridCell) { KESH_FIELDS(kesh::gg24::GridCell, type, id, posType, lines); }
