#include "game/minigames/placement/gb11/Gb11Rules.h"

#include <algorithm>

namespace kesh::gb11 {

bool IsRightAnswer(const std::vector<int>& codes, const std::vector<int>& answer) {
    for (size_t i = 0; i < codes.size(); ++i)
        if (i >= answer.size() || codes[i] != answer[i]) return false;
    return true;
}

bool InRightPos(const std::optional<kit::ColRow>& cell, const std::vector<kit::ColRow>& rightPos) {
    return cell && std::find(rightPos.begin(), rightPos.end(), *cell) != rightPos.end();
}

}  // namespace kesh::gb11
