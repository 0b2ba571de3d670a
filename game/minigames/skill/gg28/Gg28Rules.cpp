/*
 * Steps a value through 0 to limit inclusive, so limit 4 gives five values, and compares counters
 * with their targets.
 */
#include "game/minigames/skill/gg28/Gg28Rules.h"

#include <algorithm>

namespace kesh::gg28 {

int Gg28Rules::Next(int value, int limit) { return value + 1 > limit ? 0 : value + 1; }

bool Gg28Rules::Solved(const std::vector<Gg28Counter>& counters) {
    return !counters.empty() &&
           std::all_of(counters.begin(), counters.end(), [](const Gg28Counter& c) { return c.value == c.target; });
}

}  // namespace kesh::gg28
