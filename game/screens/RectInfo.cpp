/*
 * Reduces a UI rectangle's four world corners to the smallest and largest x and y.
 */
#include "game/screens/RectInfo.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"

namespace kesh {

RectInfo::RectInfo(const RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Starts from a real corner, as the members' default 0 would stretch the box to the origin.
    minX = maxX = corners[0].x;
    minY = maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
}

}  // namespace kesh
