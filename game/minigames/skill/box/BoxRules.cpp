/*
 * Stateless arithmetic that BoxGame uses to turn heights into notches and to check the code.
 */
#include "game/minigames/skill/box/BoxRules.h"

#include <algorithm>
#include <cmath>

namespace kesh::box {

int BoxRules::Notch(float y, float upY, float unitLength) {
    const float unit = std::fabs(unitLength);
    // Written as a negated test so that a NaN length is turned away too.
    if (!(unit > 1e-6f) || !std::isfinite(y)) return 0;
    // With the top at 400 and a unit of 100, y = 260 gives (140 + 50) / 100 = 1.9, notch 1; y =
    // 250, halfway, gives 2, the lower notch.
    const float n = std::floor((std::fabs(y - upY) + unit / 2) / unit);
    return static_cast<int>(std::clamp(n, 0.f, static_cast<float>(notches - 1)));
}

float BoxRules::Clamp(float y, float upY, float downY) {
    if (y > upY) return upY;
    if (y < downY) return downY;
    return y;
}

bool BoxRules::Solved(const std::vector<int>& notchesShown) {
    // The size comes first because std::equal reads as many notches as the code has.
    if (notchesShown.size() != code.size()) return false;
    return std::equal(code.begin(), code.end(), notchesShown.begin());
}

}  // namespace kesh::box
