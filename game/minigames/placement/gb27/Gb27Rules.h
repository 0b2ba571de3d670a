#pragma once
// The rules of GB27, pieces onto their targets: the win test, every piece within 50 units of its
// key point on each axis, the units being screen units scaled by the root canvas's factor.

#include <vector>

#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gb27 {

inline constexpr float kGb27Reach = 50;

// `targets` and `keyPoints` index-matched, in screen units; `r0` the root canvas's scale factor.
bool IsClearGame(const std::vector<kit::PointXY>& targets, const std::vector<kit::PointXY>& keyPoints, float r0);

}  // namespace kesh::gb27
