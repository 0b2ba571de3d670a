#pragma once
// The rules of the GG16 shapes: the board's two own walls, and the win test, every piece within
// 32 units of its key point on each axis.

#include <vector>

#include "game/minigames/kit/Cells.h"
#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gg16 {

inline constexpr float kGg16Reach = 32;

// (0, 3) and (0, 4), beside the kinds the template gives.
std::vector<kit::ColRow> Walls();

// Every piece (index-matched to its key point) lies within `reach` of it on x and on y.
bool IsClearGame(const std::vector<kit::PointXY>& pieces, const std::vector<kit::PointXY>& keyPoints, float reach = kGg16Reach);

}  // namespace kesh::gg16
