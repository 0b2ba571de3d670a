/*
 * Keeps the sliding window of rings and counts the misses.
 */
#include "game/minigames/placement/gb15/Gb15Rules.h"

#include <algorithm>

namespace kesh::gb15 {

Gb15Rules::Ring Gb15Rules::Add(int id) {
    // The oldest entry moves to the back and is overwritten there: 0, 4, 2, 1, 3 and a new 5 give
    // 4, 2, 1, 3, 5.
    std::rotate(values_.begin(), values_.begin() + 1, values_.end());
    values_.back() = id;
    if (IsSolved()) return Ring::Solved;
    ++misses_;
    if (misses_ > MissesBeforeTip && bellUsed_) {
        misses_ = 0;
        return Ring::MissShowTip;
    }
    return Ring::Miss;
}

}  // namespace kesh::gb15
