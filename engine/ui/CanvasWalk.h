#pragma once
// The graphics of a canvas in draw order, each with what its parents give it: the clip
// rectangle of the masks above, the canvas groups' alpha and whether it blocks raycasts.
// Later items draw on top.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Matrix.h"
#include "engine/input/Raycasters.h"

namespace kesh {

class Canvas;
class CanvasGroup;
class Graphic;
class ICanvasRaycastFilter;
class RectMask2D;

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

// The graphics of one canvas that a raycast may hit, kept from one raycast to the next: every
// graphic on a rect transform in the subtrees a raycast walks, in draw order, with its world
// bounds, its clip, its groups' gate and its hit filters. Update keeps the list while the
// hierarchy's structure (StructureVersion) and the fields of the walked transforms, canvas
// groups and rect masks are what they were when it was built, and builds it again otherwise.
// The graphics' own switches (raycastTarget, maskable) are read at each raycast, and every
// object the list refers to is checked alive before it is read. A canvas that changes between
// most raycasts is not worth a whole list: while built lists keep going stale at once, Update
// given a point lists only the targets there (for ever longer runs of raycasts, up to 64).
class RaycastTargets {
public:
    struct Target {
        Graphic* graphic = nullptr;  // read only while `life` is alive
        LifeId life;
        int depth = 0;
        // Clipped to `clipRect` when the graphic follows masks, and when it opted out of them.
        bool clip = false, clipOptedOut = false;
        bool canOptOut = false;  // a MaskableGraphic, whose `maskable` chooses between the two
        bool blocksRaycasts = true;
        Rect bounds;  // of its rectangle, in the canvas's world space
        Rect clipRect;
        std::uint32_t filtersFrom = 0, filtersTo = 0;  // its hit filters, a range of Filters()
        Canvas* owner = nullptr;                       // the nearest canvas above it
        Matrix4x4 toWorld;
        Rect local;  // its rectangle in its own space
    };

    // Makes the list that of `canvas` as it stands now: the whole list, or with `point` (in the
    // canvas's world space) perhaps only the targets whose bounds hold it.
    void Update(Canvas* canvas, const Vector2* point = nullptr);
    void Clear();
    const std::vector<Target>& Targets() const { return targets; }
    const std::vector<const ICanvasRaycastFilter*>& Filters() const { return filters; }
    // Appends the indices of the targets whose bounds hold `point`, in draw order.
    void Candidates(Vector2 point, std::vector<std::uint32_t>& out) const;
    // How many times Update built the list rather than kept it.
    std::uint64_t Builds() const { return builds; }

private:
    // What a walked transform is placed from: its local position, rotation and scale and, for a
    // rect transform, its anchors, anchored position, size delta and pivot.
    struct NodeInputs {
        const Transform* transform = nullptr;
        LifeId life;
        float values[18] = {};
    };
    struct WatchedGroup {
        const CanvasGroup* group = nullptr;
        bool blocksRaycasts = true, ignoreParentGroups = false;
    };
    struct WatchedRectMask {
        const RectMask2D* mask = nullptr;
        Vector4 padding;
    };
    static void ReadInputs(const Transform* t, float (&values)[18]);
    bool Unchanged(const Canvas* canvas) const;
    void Build(Canvas* canvas);
    void BuildAt(Canvas* canvas, Vector2 point);

    std::vector<Target> targets;
    // The targets' bounds side by side, for the scan that finds the candidates under a point.
    std::vector<Rect> bounds;
    std::vector<const ICanvasRaycastFilter*> filters;
    std::vector<NodeInputs> nodes;
    std::vector<WatchedGroup> groups;
    std::vector<WatchedRectMask> rectMasks;
    // Groups, rect masks, filters and owning canvases the list refers to.
    std::vector<LifeId> lives;
    const Canvas* builtFor = nullptr;
    LifeId canvasLife;
    std::uint64_t structure = 0;
    bool built = false;  // the whole list, kept while unchanged
    std::uint64_t builds = 0;
    // Whether the whole list served a raycast after the one it was built for; how many raycasts
    // to list only the point's targets for once a list went stale at once, and how many are left.
    bool servedAgain = false;
    std::uint32_t pause = 0, waiting = 0;
};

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
    // The canvas's targets as the last raycast left them.
    const RaycastTargets& Targets() const { return targets; }

private:
    RaycastTargets targets;
    std::vector<std::uint32_t> candidates;
};

}  // namespace kesh
