/*
 * Keeps the flowers' record and judges it.
 */
#include "game/minigames/placement/gb14/Gb14Rules.h"

#include <algorithm>

namespace kesh::gb14 {

bool Gb14Rules::Record(int id, bool opened, int correctValue) {
    if (id < 1 || id > Flowers) return false;
    // With correct value 0, ending closed stores 1 and ending open stores 0. A correct value other
    // than 0 or 1 stores 0 either way.
    entries_[static_cast<size_t>(id - 1)] = (opened ? correctValue == 1 : correctValue == 0) ? 1 : 0;
    return true;
}

bool Gb14Rules::IsSolved() const {
    return std::all_of(entries_.begin(), entries_.end(), [](int e) { return e == 1; });
}

}  // namespace kesh::gb14
