/*
 * Compares each switch with its target; all_of is true for an empty range, hence the separate
 * check.
 */
#include "game/minigames/skill/gg26/Gg26Rules.h"

#include <algorithm>

namespace kesh::gg26 {

bool Gg26Rules::Solved(const std::vector<Gg26Switch>& switches) {
    return !switches.empty() &&
           std::all_of(switches.begin(), switches.end(), [](const Gg26Switch& s) { return s.value == s.target; });
}

}  // namespace kesh::gg26
