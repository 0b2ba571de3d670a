/*
 * Collects the places of pieces and key points and leaves the verdict to the rules.
 */
#include "game/minigames/placement/gb17/GB17Data.h"

#include "game/minigames/placement/gb17/Gb17Rules.h"

namespace kesh::gb17 {

bool GB17Data::IsClearGame() const {
    // Lists of unequal length, like an empty slot below, count as unsolved.
    if (objs.size() != keyPoints.size()) return false;
    std::vector<kit::PointXY> pieces, keys;
    for (size_t i = 0; i < objs.size(); ++i) {
        if (!objs[i] || !keyPoints[i]) return false;
        // Local units keep the reach independent of scale: at scale 2, a world gap of 100 is 50
        // here.
        Vector3 a = transform()->InverseTransformPoint(objs[i]->position());
        Vector3 b = transform()->InverseTransformPoint(keyPoints[i]->position());
        pieces.push_back({a.x, a.y});
        keys.push_back({b.x, b.y});
    }
    return gb17::IsClearGame(pieces, keys);
}

}  // namespace kesh::gb17

KESH_TYPE(kesh::gb17::GB17Data) { KESH_FIELDS(kesh::gb17::GB17Data, objs, keyPoints); }
