/*
 * Keeps one flag per table position. Open and Added set flags and then ask JudgeToClear, whose
 * single true answer tells the caller to apply the status.
 */
#include "game/minigames/skill/gg15/Gg15Rules.h"

#include <algorithm>

namespace kesh::gg15 {

const std::array<Gg15Ingredient, Gg15Rules::Count>& Gg15Rules::Ingredients() {
    static const std::array<Gg15Ingredient, Count> table{{
        {"Item_FireWeed", false, false},
        {"Item_Honey", true, false},
        {"Item_InsertPowder", false, false},
        {"Item_Snow", true, false},
        {"Item_LuckyPotion", true, true},
    }};
    return table;
}

int Gg15Rules::IndexOf(const std::string& propItemId) {
    const auto& table = Ingredients();
    for (size_t i = 0; i < table.size(); ++i)
        if (propItemId == table[i].propItemId) return static_cast<int>(i);
    return -1;
}

bool Gg15Rules::Open(const std::function<bool(const std::string&)>& isUsed) {
    // Overwrites every flag, and without a callback all five start as not added.
    for (size_t i = 0; i < added_.size(); ++i) added_[i] = isUsed && isUsed(Ingredients()[i].propItemId);
    return JudgeToClear();
}

bool Gg15Rules::Added(int index) {
    // An index such as the -1 of IndexOf changes nothing and never completes the pot.
    if (index < 0 || index >= Count) return false;
    added_[static_cast<size_t>(index)] = true;
    return JudgeToClear();
}

bool Gg15Rules::JudgeToClear() {
    // `unlocked_` makes the answer true once: the fifth ingredient gets it, any repeat gets false.
    if (unlocked_ || !std::all_of(added_.begin(), added_.end(), [](bool b) { return b; })) return false;
    unlocked_ = true;
    return true;
}

}  // namespace kesh::gg15
