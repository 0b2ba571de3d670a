/*
 * Holds the cake's turn and the state of each fruit as plain data, without any drawing. Indexes
 * off the lists are refused, so a failed lookup may pass -1. A poisonous fruit must be marked as
 * removing before it can be marked as removed, and only removed ones count towards the win.
 */
#include "game/minigames/skill/gg11/Gg11Rules.h"

#include <algorithm>
#include <cmath>

namespace kesh::gg11 {

Gg11Rules::Gg11Rules(int fruits, int poisons)
    : up_(static_cast<size_t>(std::max(0, fruits)), false),
      removing_(static_cast<size_t>(std::max(0, poisons)), false),
      removed_(static_cast<size_t>(std::max(0, poisons)), false) {}

float Gg11Rules::LimitPercent(float value) {
    // A NaN would survive every later addition to percent_, so values that are not finite restart
    // at 0.
    if (!std::isfinite(value)) return 0;
    // Whole turns first, so a huge drag cannot loop for long; then the steps of the rule.
    if (value > 1) value -= std::floor(value - 1);
    // For example, -2.3 gains ceil(2.3) = 3 and becomes 0.7.
    if (value < 0) value += std::ceil(-value);
    while (value > 1) value -= 1;
    while (value < 0) value += 1;
    return value;
}

void Gg11Rules::Turn(float dx, float width, float speed) {
    if (width <= 0) return;
    // Dragging 50 over a width of 200 at speed 1 adds 0.25; dragging -50 from 0 gives -0.25, which
    // wraps to 0.75.
    percent_ = LimitPercent(percent_ + dx / width * speed);
    std::fill(up_.begin(), up_.end(), false);
}

bool Gg11Rules::ClickFruit(int index) {
    if (!Has(up_, index)) return false;
    // Read before the fill below clears the flags, or a lifted fruit could never be lowered by its
    // own click.
    const bool lift = !up_[static_cast<size_t>(index)];
    std::fill(up_.begin(), up_.end(), false);
    up_[static_cast<size_t>(index)] = lift;
    return true;
}

bool Gg11Rules::ClickPoison(int index) {
    if (!Has(removing_, index) || removing_[static_cast<size_t>(index)]) return false;
    removing_[static_cast<size_t>(index)] = true;
    return true;
}

void Gg11Rules::PoisonGone(int index) {
    if (Removing(index)) removed_[static_cast<size_t>(index)] = true;
}

bool Gg11Rules::IsWon() const {
    // all_of is true for an empty list, so without the first test a game with no poisonous fruits
    // would count as won.
    return !removed_.empty() && std::all_of(removed_.begin(), removed_.end(), [](bool b) { return b; });
}

}  // namespace kesh::gg11
