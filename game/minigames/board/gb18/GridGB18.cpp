/*
 * Gives one tile's path point and a type within range. The anchored position is remembered on
 * awake, so a tile moved afterwards keeps its original path point; a tile asked before it awoke
 * answers from its present position instead.
 */
#include "game/minigames/board/gb18/GridGB18.h"

#include <algorithm>

namespace kesh::gb18 {

void GridGB18::OnAwake() {
    BaseObject::OnAwake();
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) originPos_ = rect->anchoredPosition;
    placed_ = true;
}

// Clamping keeps the cast on a real enumerator: 12 gives D1 and -3 gives A1.
GridType GridGB18::Type() const { return static_cast<GridType>(std::clamp(gridType, 0, static_cast<int>(GridType::D1))); }

Vector2 GridGB18::WayPos() const {
    Vector2 origin = originPos_;
    if (!placed_)
        if (auto* rect = dynamic_cast<RectTransform*>(const_cast<GridGB18*>(this)->transform())) origin = rect->anchoredPosition;
    return wayPoint ? origin + wayPoint->anchoredPosition : origin;
}

}  // namespace kesh::gb18

KESH_TYPE(kesh::gb18::GridGB18) { KESH_FIELDS(kesh::gb18::GridGB18, gridType, wayPoint); }
