/*
 * Answers cell lookups from the board's geometry and passes drag steps to the manager, refusing
 * them when there is none.
 */
#include "game/minigames/board/gb18/GB18Data.h"

#include "game/minigames/board/gb18/GridMgrGB18.h"

namespace kesh::gb18 {

RowCol GB18Data::GetCoord(Vector2 anchored) const {
    // A temporary rules object without tiles is enough here, since GetCoord uses only sizes and
    // origin.
    Gb18Rules geometry(hCount, vCount, {}, {gridSize.x, gridSize.y}, {originPoint.x, originPoint.y});
    return geometry.GetCoord({anchored.x, anchored.y});
}

bool GB18Data::TryMove(Vector2 target, Vector2 step) { return manager && manager->Move(target, step); }

}  // namespace kesh::gb18

KESH_TYPE(kesh::gb18::GB18Data) { KESH_FIELDS(kesh::gb18::GB18Data, gridSize, originPoint, hCount, vCount, manager); }
