/*
 * Decides whether the pieces are solved by pairing the position of each target with that of its
 * key point and handing both lists, with the canvas scale, to IsClearGame.
 */
#include "game/minigames/placement/gb27/GB27Mgr.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/minigames/placement/gb27/Gb27Rules.h"

namespace kesh::gb27 {

// Read anew on each call, so a change of canvas scale counts at the next judgement.
float GB27Mgr::R0() const {
    if (auto* graphic = GetComponent<Graphic>())
        if (Canvas* canvas = graphic->canvas()) return canvas->scaleFactor();
    return 1;
}

bool GB27Mgr::IsClear() {
    // Equal lengths keep keyPoints[i] in range below, and an empty game never counts as solved.
    if (targets.empty() || targets.size() != keyPoints.size()) return false;
    std::vector<kit::PointXY> from, to;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i] || !keyPoints[i]) return false;
        Vector3 a = targets[i]->position(), b = keyPoints[i]->position();
        from.push_back({a.x, a.y});
        to.push_back({b.x, b.y});
    }
    return IsClearGame(from, to, R0());
}

}  // namespace kesh::gb27

KESH_TYPE(kesh::gb27::GB27Mgr) { KESH_FIELDS(kesh::gb27::GB27Mgr, targets, keyPoints); }
