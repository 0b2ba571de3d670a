/*
 * Lays a pool of images along a polyline, one image per pair of neighbouring points. The images
 * are reused at each call and never created here, so pairs beyond the pool are not drawn.
 */
#include "game/minigames/board/gb18/TrailLineGB18.h"

#include <cmath>

namespace kesh::gb18 {

void TrailLineGB18::SetPoints(const std::vector<Vector2>& points) {
    points_ = points;
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    const Rect area = self->rect();
    // Scales a 0 to 1 point to this rectangle: x = 0.5 lands halfway between its left and right
    // edges.
    auto local = [&](Vector2 p) { return Vector2{area.x + p.x * area.width, area.y + p.y * area.height}; };
    for (size_t i = 0; i < segments.size(); ++i) {
        Image* segment = segments[i].get();
        if (!segment) continue;
        // Written as i + 1 < size because size - 1 would wrap round on an empty list. Three points
        // show segments 0 and 1.
        const bool shown = i + 1 < points_.size();
        segment->gameObject()->SetActive(shown);
        if (!shown) continue;
        Vector2 a = local(points_[i]), b = local(points_[i + 1]);
        auto* rect = dynamic_cast<RectTransform*>(segment->transform());
        if (!rect) continue;
        // Centred on the pair's middle along the larger axis, on the first point across it.
        if (std::fabs(b.x - a.x) >= std::fabs(b.y - a.y)) {
            rect->anchoredPosition = {(a.x + b.x) / 2, a.y};
            // The extra `width` reaches half a width past both points, so corners close without a
            // notch. From (0, 0) to (100, 10) at width 12 the segment is 112 by 12, centred on
            // (50, 0).
            rect->sizeDelta = {std::fabs(b.x - a.x) + width, width};
        } else {
            rect->anchoredPosition = {a.x, (a.y + b.y) / 2};
            rect->sizeDelta = {width, std::fabs(b.y - a.y) + width};
        }
    }
}

int TrailLineGB18::Shown() const {
    int shown = 0;
    for (const auto& segment : segments)
        if (segment && segment->gameObject()->activeSelf()) ++shown;
    return shown;
}

}  // namespace kesh::gb18

KESH_TYPE(kesh::gb18::TrailLineGB18) { KESH_FIELDS(kesh::gb18::TrailLineGB18, segments, width); }
