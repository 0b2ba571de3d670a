/*
 * Compares only as many wheels as the code has positions, and cuts a slider value down to tenths,
 * 0.37 giving 3.
 */
#include "game/minigames/skill/lk/LkRules.h"

namespace kesh::lk {

bool CodeMatches(const std::vector<int>& shown, const std::vector<int>& code) {
    for (size_t i = 0; i < code.size(); ++i)
        if (i >= shown.size() || shown[i] != code[i]) return false;
    return true;
}

bool SliderTick::Change(float value) {
    if (busy) return false;
    busy = true;
    int k = static_cast<int>(value * 10);
    if (k == last) return false;
    last = k;
    return true;
}

}  // namespace kesh::lk
