#pragma once
// GB18Data: the board's geometry (tile size, the top left corner, rows and columns) and the
// token's one way into the rules: each drag step asks the manager whether it may move, and the
// trail is kept either way.

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb18/Gb18Rules.h"

namespace kesh::gb18 {

class GridMgrGB18;

class GB18Data : public BaseObject {
    KESH_OBJECT(GB18Data, BaseObject)
public:
    Vector2 gridSize{100, 100};
    Vector2 originPoint;
    int hCount = 5;
    int vCount = 7;
    Ptr<GridMgrGB18> manager;

    RowCol GetCoord(Vector2 anchored) const;
    bool TryMove(Vector2 target, Vector2 step);
};

}  // namespace kesh::gb18
