/*
 * Maps screen points onto UI rectangles and back, for hit tests and drags. The containment test
 * asks for a local point, which comes from a world point on the rectangle's plane; a failure at
 * either step returns false up the chain and leaves the output argument unwritten. The root canvas
 * decides whether a screen point is used as it is or converted first.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Raycasters.h"
#include "engine/ui/Canvas.h"

namespace kesh {
namespace {
// A null transform or one without a canvas counts as screen space.
bool InWorldCanvas(const Transform* t) {
    const Canvas* c = t ? t->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
    return c && c->rootCanvas()->renderMode == RenderMode::WorldSpace;
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 sp, Vector3& world) {
    if (!rect) return false;
    Vector2 p = InWorldCanvas(rect) ? Physics2DRaycaster::ScreenToWorldPoint(sp) : sp;
    // The rectangle's plane: solve for the point on it under p (view along z).
    Vector3 origin = rect->position();
    Vector3 normal = rect->rotation() * Vector3{0, 0, 1};
    // A plane seen edge-on has no single z under the point, and the division below would blow up.
    if (std::fabs(normal.z) < 1e-6f) return false;
    // With origin (0, 0, 5), normal (0.6, 0, 0.8) and p.x = 4, z is 5 - 2.4 / 0.8 = 2.
    float z = origin.z - (normal.x * (p.x - origin.x) + normal.y * (p.y - origin.y)) / normal.z;
    world = {p.x, p.y, z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 sp, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, sp, world)) return false;
    local = rect->InverseTransformPoint(world);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 sp) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, sp, local)) return false;
    Rect r = rect->rect();
    // All four edges are inclusive, so a point on a border shared by two rectangles hits both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Transform* within, Vector3 world) {
    if (!InWorldCanvas(within)) return world;
    // No inverse camera conversion is installed for world canvases: world units are screen units.
    return world;
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    Vector3 c[4];
    rect->GetWorldCorners(c);
    // A rotated rectangle can have its extremes at any corner, so all four are compared. The rect
    // must not be null.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace kesh
