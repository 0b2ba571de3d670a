#pragma once
// F0aRules: the one-stroke path board. Cells are empty, blocked (disable) or on the path (full);
// the path starts at the full cell of the level and grows by side neighbours that are empty.
// Offering a cell that is already on the path (not its end) cuts the path back to it. Cells are
// (column, row), row 0 at the top, made row by row; a level shorter than the board leaves the
// remaining cells in the template's state and outside the counts.

#include <optional>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::f0a {

using kit::ColRow;

enum class ItemType { empty = 0, disable = 1, full = 2 };

class F0aRules {
public:
    F0aRules() = default;
    // hCount columns of vCount rows; `itemTypes` in creation order; `templateType` for the cells
    // past the list.
    F0aRules(int hCount, int vCount, std::vector<ItemType> itemTypes, ItemType templateType = ItemType::empty);

    bool Valid(ColRow c) const { return c.col >= 0 && c.col < hCount_ && c.row >= 0 && c.row < vCount_; }
    ItemType TypeOf(ColRow c) const;
    bool IsFull(ColRow c) const { return TypeOf(c) == ItemType::full; }
    // Cells of the level that are not blocked.
    int EmptyCount() const { return emptyCount_; }
    std::optional<ColRow> HeadItem() const { return head_; }
    const std::vector<ColRow>& Path() const { return path_; }
    // The cell clamped to the board.
    ColRow Clamp(ColRow c) const;

    // Offers a cell (clamped first) to the path: cut back, extended or unchanged; true when the
    // path changed.
    bool Offer(ColRow c);
    // Every usable cell of the level on the path.
    bool Covered() const { return !path_.empty() && static_cast<int>(path_.size()) == emptyCount_; }

private:
    size_t Index(ColRow c) const { return static_cast<size_t>(c.row * hCount_ + c.col); }

    int hCount_ = 0, vCount_ = 0;
    std::vector<ItemType> cells_;
    int emptyCount_ = 0;
    std::optional<ColRow> head_;
    std::vector<ColRow> path_;
};

}  // namespace kesh::f0a
