/*
 * Decides which point a released pen draws and how many points a pen is good for. Nothing is
 * stored; places must be in the space that `tray` and `reach` are measured in.
 */
#include "game/minigames/placement/gg30/Gg30Rules.h"

#include <cmath>

namespace kesh::gg30 {

int Gg30Rules::Find(const std::vector<Gg30Spot>& spots, GG30PointType type, float x, float y) {
    if (x >= tray) return -1;
    for (size_t i = 0; i < spots.size(); ++i) {
        const Gg30Spot& s = spots[i];
        // For a spot at x 400, a pen at 529 is near enough and one at 530 is not. If several spots
        // fit, the first in the list wins, not the nearest.
        if (!s.done && s.type == type && std::fabs(s.x - x) < reach && std::fabs(s.y - y) < reach) return static_cast<int>(i);
    }
    return -1;
}

int Gg30Rules::Uses(GG30PointType type) {
    switch (type) {
        case GG30PointType::Tree: return 3;
        case GG30PointType::House: return 2;
        default: return 1;
    }
}

bool Gg30Rules::AllDone(const std::vector<Gg30Spot>& spots) {
    for (const Gg30Spot& s : spots)
        if (!s.done) return false;
    return true;
}

}  // namespace kesh::gg30
