#pragma once
// Conversions between screen pixels (lower-left origin) and UI rectangles. Screen-space canvases
// have screen pixels as their world space; world-space canvases go through the main camera's
// screen-to-world conversion.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kesh {

class RectTransformUtility {
public:
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector3& worldPoint);
    // The point in `rect`'s local space (pivot at the origin); false when it cannot be found.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Transform* within, Vector3 worldPoint);
    // The axis-aligned screen rectangle a rect covers.
    static Rect ScreenRect(const RectTransform* rect);
};

}  // namespace kesh
