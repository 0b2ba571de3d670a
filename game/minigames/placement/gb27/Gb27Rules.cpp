/*
 * Scales the reach before the test: at a factor of 2, 50 becomes 100.
 */
#include "game/minigames/placement/gb27/Gb27Rules.h"

namespace kesh::gb27 {

bool IsClearGame(const std::vector<kit::PointXY>& targets, const std::vector<kit::PointXY>& keyPoints, float r0) {
    return kit::AllWithin(targets, keyPoints, kGb27Reach * r0);
}

}  // namespace kesh::gb27
