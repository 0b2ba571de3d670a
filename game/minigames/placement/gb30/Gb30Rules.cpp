/*
 * Snaps a dropped piece and tests the finished picture, measuring x and y separately, so each
 * reach is a square and not a circle.
 */
#include "game/minigames/placement/gb30/Gb30Rules.h"

#include <cmath>

namespace kesh::gb30 {

Gb30Point Gb30Rules::SnapTo(Gb30Point at, const std::vector<Gb30Point>& targets, float scale, float reach) {
    const float r = reach * scale;
    // List order decides between several targets in reach, not distance. At scale 2 a reach of 60
    // takes 119 but not 120.
    for (const Gb30Point& t : targets)
        if (std::fabs(t.x - at.x) < r && std::fabs(t.y - at.y) < r) return t;
    return at;
}

bool Gb30Rules::IsClear(const std::vector<Gb30Point>& pieces, const std::vector<Gb30Point>& targets, float scale,
                        float tolerance) {
    const float r = tolerance * scale;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i >= targets.size()) return false;
        if (std::fabs(targets[i].x - pieces[i].x) > r || std::fabs(targets[i].y - pieces[i].y) > r) return false;
    }
    return true;
}

}  // namespace kesh::gb30
