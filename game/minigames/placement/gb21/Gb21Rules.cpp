/*
 * Keeps two flags per slot, filled and background shown, and decides which slot a piece reaches
 * and whether it may take it. ClosestSlot looks at positions alone; TrySetUp then applies the
 * order rule and is the one method that changes the flags.
 */
#include "game/minigames/placement/gb21/Gb21Rules.h"

#include <algorithm>
#include <cmath>

namespace kesh::gb21 {

Gb21Rules::Gb21Rules(int slots)
    : filled_(static_cast<size_t>(std::max(slots, 0)), false), shown_(static_cast<size_t>(std::max(slots, 0)), false) {}

bool Gb21Rules::Filled(int slot) const { return slot >= 0 && slot < Slots() && filled_[static_cast<size_t>(slot)]; }

bool Gb21Rules::BackgroundShown(int slot) const { return slot >= 0 && slot < Slots() && shown_[static_cast<size_t>(slot)]; }

bool Gb21Rules::TrySetUp(int slot) {
    if (slot < 0 || slot >= Slots() || Filled(slot)) return false;
    // Slot 7, for example, needs slots 0 to 6 filled, while slot 5 needs none.
    if (slot >= firstOrdered)
        for (int below = 0; below < slot; ++below)
            if (!Filled(below)) return false;
    filled_[static_cast<size_t>(slot)] = true;
    shown_[static_cast<size_t>(slot)] = true;
    auto hide = [this](int a, int b) {
        for (int s : {a, b})
            if (s < Slots()) shown_[static_cast<size_t>(s)] = false;
    };
    if (slot == 8) hide(0, 1);
    if (slot == 9) hide(2, 3);
    return true;
}

bool Gb21Rules::IsClear() const {
    // all_of is true for an empty list, so a board without slots is ruled out first.
    return !filled_.empty() && std::all_of(filled_.begin(), filled_.end(), [](bool f) { return f; });
}

int Gb21Rules::ClosestSlot(const std::vector<int>& ids, Gb21Point piece, const std::vector<Gb21Point>& slots,
                           float range) {
    for (int id : ids) {
        if (id < 0 || static_cast<size_t>(id) >= slots.size()) continue;
        const Gb21Point& at = slots[static_cast<size_t>(id)];
        // List order beats distance: with ids {2, 1} and range 120, a piece 100 from slot 2 and 10
        // from slot 1 gets 2.
        if (std::fabs(at.x - piece.x) < range && std::fabs(at.y - piece.y) < range) return id;
    }
    return -1;
}

}  // namespace kesh::gb21
