/*
 * Holds the layout as a permutation in which at_[place] is the bottle there. The constructor
 * starts from a valid one and Drop only exchanges two entries, so no bottle can be lost or
 * doubled.
 */
#include "game/minigames/placement/gg8/Gg8Rules.h"

#include <algorithm>
#include <numeric>

namespace kesh::gg8 {

Gg8Rules::Gg8Rules(int cols, int rows, std::vector<int> order) : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)) {
    at_.resize(static_cast<size_t>(Places()));
    std::iota(at_.begin(), at_.end(), 0);
    // A sorted copy compared with 0, 1, 2 and so on tests length, range and duplicates at once:
    // {2, 0, 1} is accepted for three places, {0, 0, 1} is not.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    if (sorted == at_) at_ = std::move(order);
}

int Gg8Rules::BottleAt(int place) const { return place >= 0 && place < Places() ? at_[static_cast<size_t>(place)] : -1; }

int Gg8Rules::PlaceOf(int bottle) const {
    auto it = std::find(at_.begin(), at_.end(), bottle);
    return it == at_.end() ? -1 : static_cast<int>(it - at_.begin());
}

std::optional<int> Gg8Rules::PlaceAt(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return std::nullopt;
    // With 4 columns, column 1 of row 2 is place 9.
    return row * cols_ + col;
}

Gg8Drop Gg8Rules::Drop(int bottle, std::optional<int> place) {
    int from = PlaceOf(bottle);
    if (from < 0 || !place || *place < 0 || *place >= Places()) return Gg8Drop::Back;
    if (*place == from) return Gg8Drop::Stay;
    std::swap(at_[static_cast<size_t>(from)], at_[static_cast<size_t>(*place)]);
    return Gg8Drop::Swap;
}

bool Gg8Rules::IsSorted() const {
    for (int p = 0; p < Places(); ++p)
        if (at_[static_cast<size_t>(p)] != p) return false;
    return true;
}

}  // namespace kesh::gg8
