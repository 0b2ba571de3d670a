#pragma once
// GridGB18: one path tile of the token trail. Its type (0 to 10: A1..A4, B1, B2, C1..C4, D1) opens
// its sides; its path runs through the child rectangle `wayPoint`.

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb18/Gb18Rules.h"

namespace kesh::gb18 {

class GridGB18 : public BaseObject {
    KESH_OBJECT(GridGB18, BaseObject)
public:
    int gridType = 4;
    Ptr<RectTransform> wayPoint;
    // Set by the manager: the tile's cell.
    RowCol gridCoord;

    void OnAwake() override;

    GridType Type() const;
    Gb18Doors Doors() const { return DoorsOf(Type()); }
    bool IsOpenInDir(RowCol dir) const { return gb18::IsOpenInDir(Doors(), dir); }
    // Its path point in its parent's space (its anchored position at start plus the way point's).
    Vector2 WayPos() const;

private:
    Vector2 originPos_;
    bool placed_ = false;
};

}  // namespace kesh::gb18
