/*
 * Slides the window by rotating it left and overwriting the entry that wrapped to the back: 0, 7,
 * 1, 5 and then 5 gives 7, 1, 5, 5.
 */
#include "game/minigames/skill/gb20/Gb20Rules.h"

#include <algorithm>

namespace kesh::gb20 {

bool Gb20Rules::AddValue(int id) {
    std::rotate(values_.begin(), values_.begin() + 1, values_.end());
    values_.back() = id;
    if (!IsClear()) return false;
    ++clears_;
    return true;
}

}  // namespace kesh::gb20
