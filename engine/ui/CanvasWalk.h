#pragma once
// The graphics of a canvas in draw order, each with what its parents give it: the clip
// rectangle of the masks above, the canvas groups' alpha and whether it blocks raycasts.
// Later items draw on top.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Matrix.h"
#include "engine/input/Raycasters.h"

namespace kesh {

class Canvas;
class Graphic;
class ICanvasRaycastFilter;

struct CanvasItem {
    Graphic* graphic = nullptr;
    int depth = 0;
    bool clip = false;
    Rect clipRect;  // in the canvas's world space
    float alpha = 1;
    bool blocksRaycasts = true;
    // The graphic's local-to-world transform, built down the walk.
    Matrix4x4 toWorld;
    // Custom hit filters on the graphic's object and above it (masks are the clip rectangle).
    std::vector<const ICanvasRaycastFilter*> filters;
    // The nearest canvas above the graphic (a nested one walked through, or the walked canvas).
    Canvas* owner = nullptr;
};

enum class WalkPurpose { Draw, Raycast };

// Nested canvases that sort on their own (drawing) or have their own raycaster (raycasts) are
// left to themselves.
std::vector<CanvasItem> WalkCanvas(Canvas* canvas, WalkPurpose purpose);
// The raycast walk for one point (in the canvas's world space): subtrees clipped away from it and
// graphics that cannot be hit there (not raycast targets, blocked by a group, bounds elsewhere)
// are left out.
std::vector<CanvasItem> WalkCanvasAt(Canvas* canvas, Vector2 point);

Rect IntersectRects(const Rect& a, const Rect& b);
// The axis-aligned bounds of `local` carried through `m`.
Rect TransformedBounds(const Matrix4x4& m, const Rect& local);

// Ray casts the graphics of its canvas: hits are the raycast targets under the point whose
// canvas groups block raycasts and whose filters (masks, custom filters) accept the point.
class GraphicRaycaster : public BaseRaycaster {
    KESH_OBJECT(GraphicRaycaster, BaseRaycaster)
public:
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    // Overlay canvases sit above everything else, in canvas order.
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
};

}  // namespace kesh
