#pragma once
// GG19Data: the door board's geometry (cell size, the top left corner in the tiles' anchored
// space, rows and columns) and the drop of a coloured tile, handed to the manager with the cell
// under the drop (clamped to the board).

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg19/Gg19Rules.h"

namespace kesh::gg19 {

class GridMgrGG19;

class GG19Data : public BaseObject {
    KESH_OBJECT(GG19Data, BaseObject)
public:
    Vector2 gridSize{100, 100};
    Vector2 originPoint;
    int hCount = 5;
    int vCount = 5;
    Ptr<GridMgrGG19> manager;

    RowCol GetCoord(Vector2 anchored) const;
    void SwapGrid(RowCol cell, Vector2 anchored);
};

}  // namespace kesh::gg19
