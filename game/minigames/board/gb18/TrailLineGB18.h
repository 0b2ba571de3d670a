#pragma once
// TrailLineGB18: a polyline of points in its own 0 to 1 space (0 its rectangle's left or bottom
// edge, 1 the right or top), drawn by the segment images of `segments`, one per pair of points:
// a segment runs along the larger axis of its pair. Segments beyond the points are hidden.

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb18 {

class TrailLineGB18 : public BaseObject {
    KESH_OBJECT(TrailLineGB18, BaseObject)
public:
    std::vector<Ptr<Image>> segments;
    float width = 12;

    void SetPoints(const std::vector<Vector2>& points);
    const std::vector<Vector2>& Points() const { return points_; }
    // Segments shown.
    int Shown() const;

private:
    std::vector<Vector2> points_;
};

}  // namespace kesh::gb18
