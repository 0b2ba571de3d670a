#pragma once
// GridMgrGB18: the token trail's board. It holds the tiles (row by row), keeps the trail the token
// has drawn from `startPoint` and redraws its line to the token after each step; when the trail
// is the route and the token was let go out past the right end, it calls Unlock of the
// BaseMiniGame on its own object.

#include <vector>

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb18/Gb18Rules.h"

namespace kesh::gb18 {

class GB18Data;
class GridGB18;
class TrailLineGB18;

class GridMgrGB18 : public BaseObject {
    KESH_OBJECT(GridMgrGB18, BaseObject)
public:
    int hCount = 5;
    int vCount = 7;
    Ptr<TrailLineGB18> lineRenderer;
    std::vector<Ptr<GridGB18>> gridGG18;
    Ptr<RectTransform> startPoint;
    Ptr<RectTransform> endPoint;
    Ptr<GB18Data> data;

    void OnStart() override;

    GridGB18* Get(RowCol cell) const;
    // One drag step of the token to `target` (anchored, in the tiles' space): whether it may go.
    bool Move(Vector2 target, Vector2 step);
    void OnLine(Vector2 end);
    void CheckClear(bool arrivedOutside);
    void OnGameShow();

    const Gb18Rules& Rules() const { return rules_; }
    bool Solved() const { return solved_; }

private:
    void Build();

    Gb18Rules rules_;
    bool built_ = false;
    bool solved_ = false;
};

}  // namespace kesh::gb18
