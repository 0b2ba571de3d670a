#pragma once
// PieceGB22: the kid or a wolf on the path map. It stands on its node's position and walks one
// node at 240 design units (of Manhattan distance) a second, drawn on top of the other pieces, its
// body facing the way it goes and its footprint mark shown while it walks.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb22/Gb22Rules.h"

namespace kesh::gb22 {

class PieceGB22 : public BaseObject {
    KESH_OBJECT(PieceGB22, BaseObject)
public:
    // The start node (row, column).
    Vector2 gridCoord;
    // The wolves' art faces the other way.
    bool wolf = false;
    Ptr<Transform> body;
    Ptr<GameObject> footGo;
    std::string audioId;
    float speed = 240;

    RowCol StartCell() const { return {static_cast<int>(gridCoord.x), static_cast<int>(gridCoord.y)}; }
    // Stands on `node` at once.
    void Place(const Gb22Map& map, RowCol node);
    // Walks by `step` onto `node`; the walk's seconds.
    float Walk(const Gb22Map& map, RowCol node, RowCol step);
    void UpdatePos(RowCol step);
};

}  // namespace kesh::gb22
