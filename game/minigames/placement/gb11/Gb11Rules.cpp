/*
 * Stateless answers to questions about number codes, dropped pieces and lights. For a drop,
 * JudgeDrop sorts the outcome first, and AppliesStatuses then needs both a Placed result and every
 * light lit.
 */
#include "game/minigames/placement/gb11/Gb11Rules.h"

#include <algorithm>

namespace kesh::gb11 {

bool IsRightAnswer(const std::vector<int>& codes, const std::vector<int>& answer) {
    // Only `codes` is walked, so {1, 2} matches {1, 2, 3} but not {1}, and empty codes match any
    // answer.
    for (size_t i = 0; i < codes.size(); ++i)
        if (i >= answer.size() || codes[i] != answer[i]) return false;
    return true;
}

bool InRightPos(const std::optional<kit::ColRow>& cell, const std::vector<kit::ColRow>& rightPos) {
    return cell && std::find(rightPos.begin(), rightPos.end(), *cell) != rightPos.end();
}

std::vector<kit::ColRow> LightBoardWalls() { return {{3, 0}, {2, 4}}; }

Gb11Drop JudgeDrop(bool rightOfCenter, kit::DropResult check, bool onBoard) {
    // The side is tested before the board's verdict, so a piece let go there returns even when
    // `check` is Placed.
    if (rightOfCenter) return Gb11Drop::BackToStart;
    if (check != kit::DropResult::Placed) return onBoard ? Gb11Drop::BackToCell : Gb11Drop::BackToStart;
    return Gb11Drop::Placed;
}

bool LightLit(const std::vector<bool>& linkedRight) {
    return std::all_of(linkedRight.begin(), linkedRight.end(), [](bool right) { return right; });
}

bool AppliesStatuses(Gb11Drop drop, bool allLit) { return drop == Gb11Drop::Placed && allLit; }

}  // namespace kesh::gb11
