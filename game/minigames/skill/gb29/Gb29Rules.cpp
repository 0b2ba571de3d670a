/*
 * Counts from 0 to the limit inclusive, so a limit of 12 gives thirteen values, and checks for a
 * solution; with no dials the moon alone decides.
 */
#include "game/minigames/skill/gb29/Gb29Rules.h"

#include <algorithm>

namespace kesh::gb29 {

int Gb29Rules::Next(int value, int limit) { return value + 1 > limit ? 0 : value + 1; }

bool Gb29Rules::Solved(const std::vector<Gb29Count>& dials, Gb29Count moon) {
    return moon.value == moon.target &&
           std::all_of(dials.begin(), dials.end(), [](const Gb29Count& d) { return d.value == d.target; });
}

}  // namespace kesh::gb29
