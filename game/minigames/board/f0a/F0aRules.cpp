/*
 * Holds the board as a flat row-by-row cell array plus the path as a list of cells, start first.
 * The constructor fills both from the level, and Offer is the one method that changes them
 * afterwards, marking added cells full and cut cells empty again.
 */
#include "game/minigames/board/f0a/F0aRules.h"

#include <algorithm>
#include <cstdlib>

namespace kesh::f0a {

F0aRules::F0aRules(int hCount, int vCount, std::vector<ItemType> itemTypes, ItemType templateType)
    : hCount_(std::max(hCount, 0)), vCount_(std::max(vCount, 0)) {
    const size_t count = static_cast<size_t>(hCount_) * static_cast<size_t>(vCount_);
    cells_.assign(count, templateType);
    for (size_t i = 0; i < count && i < itemTypes.size(); ++i) {
        ItemType t = itemTypes[i];
        cells_[i] = t;
        if (t == ItemType::disable) continue;
        ++emptyCount_;
        // With 3 columns, entry 5 becomes column 2, row 1. The full cell is also counted in
        // emptyCount_, so Covered can compare that count with the path length.
        if (t == ItemType::full) head_ = ColRow{static_cast<int>(i) % hCount_, static_cast<int>(i) / hCount_};
    }
    if (head_) path_.push_back(*head_);
}

ItemType F0aRules::TypeOf(ColRow c) const { return Valid(c) ? cells_[Index(c)] : ItemType::disable; }

ColRow F0aRules::Clamp(ColRow c) const {
    return {std::clamp(c.col, 0, std::max(hCount_ - 1, 0)), std::clamp(c.row, 0, std::max(vCount_ - 1, 0))};
}

bool F0aRules::Offer(ColRow c) {
    if (path_.empty() || cells_.empty()) return false;
    c = Clamp(c);
    auto on = std::find(path_.begin(), path_.end(), c);
    if (on != path_.end()) {
        if (on + 1 == path_.end()) return false;
        // With path A, B, C, offering A empties B and C and leaves only A, which stays full.
        for (auto it = on + 1; it != path_.end(); ++it) cells_[Index(*it)] = ItemType::empty;
        path_.erase(on + 1, path_.end());
        return true;
    }
    const ColRow d = c - path_.back();
    const bool side = (std::abs(d.col) == 1 && d.row == 0) || (d.col == 0 && std::abs(d.row) == 1);
    // A diagonal step or a jump over a cell is refused, not filled in.
    if (!side || cells_[Index(c)] != ItemType::empty) return false;
    cells_[Index(c)] = ItemType::full;
    path_.push_back(c);
    return true;
}

}  // namespace kesh::f0a
