/*
 * Supplies the two fixed wall cells and hands the win test to the kit's AllWithin with the given
 * reach.
 */
#include "game/minigames/placement/gg16/Gg16Rules.h"

namespace kesh::gg16 {

std::vector<kit::ColRow> Walls() { return {{0, 3}, {0, 4}}; }

bool IsClearGame(const std::vector<kit::PointXY>& pieces, const std::vector<kit::PointXY>& keyPoints, float reach) {
    return kit::AllWithin(pieces, keyPoints, reach);
}

}  // namespace kesh::gg16
