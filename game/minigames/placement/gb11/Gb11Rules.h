#pragma once
// The rules of the GB11 puzzles: the code wheels against their answer, and the lights of the
// piece board (a light is lit while every piece linked to it stands on one of its right cells).

#include <optional>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::gb11 {

// Every wheel shows the answer's digit at its index; a wheel without an answer digit never does.
bool IsRightAnswer(const std::vector<int>& codes, const std::vector<int>& answer);

// The piece's anchor cell (none off the board) is one of its right cells.
bool InRightPos(const std::optional<kit::ColRow>& cell, const std::vector<kit::ColRow>& rightPos);

}  // namespace kesh::gb11
