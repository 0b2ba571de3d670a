/*
 * Turns the labels that the canvases would draw into screen-pixel boxes and compares those boxes
 * pair by pair. A box begins as glyph quads in the label's own space, moves through the item's
 * transform, is clipped there, and for a world-space canvas goes through the main camera last.
 * Gathering and comparing are separate steps, so the overlap search works on a plain list and
 * needs no live canvas.
 */
#include "engine/testing/TextBoxes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace kesh {
namespace {

// The walk starts at the object itself, so a label sitting directly on the root counts as below
// it.
bool IsBelow(const GameObject* go, const GameObject* root) {
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// The visible characters' quads in the label's own space; false when none shows.
bool InkBounds(const LabelGraphic& label, Rect& out) {
    const TextInfo info = label.GenerateTextInfo();
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const TextCharacterInfo& c : info.characterInfo) {
        if (!c.isVisible) continue;
        for (const Vector3& v : c.vertices) {
            // The first vertex seeds both extremes. Otherwise the zeros above would join the
            // union, and ink at x 50..80 would be reported as 0..80.
            if (!any) {
                x0 = x1 = v.x, y0 = y1 = v.y, any = true;
                continue;
            }
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
    }
    if (any) out = Rect::MinMax(x0, y0, x1, y1);
    // Ink without area is refused even though `out` has been written by then, so callers go by the
    // result.
    return any && x1 > x0 && y1 > y0;
}

// World-space canvases reach the screen through the main camera, as script points do.
Rect WorldCanvasToScreen(const Rect& world) {
    Camera* cam = Camera::main();
    if (!cam) return world;
    const Vector3 corners[2] = {{world.xMin(), world.yMin(), 0}, {world.xMax(), world.yMax(), 0}};
    Vector2 a, b;
    for (int i = 0; i < 2; ++i) {
        Vector3 design = cam->WorldToScreenPoint(corners[i]);
        (i == 0 ? a : b) = ScriptRunner::DesignToScreen({design.x, design.y});
    }
    // A turned camera can swap the two corners, so the minimum and maximum are taken again after
    // projection.
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void AddCanvasTexts(Canvas* canvas, const GameObject* under, std::vector<TextBox>& out) {
    const bool world = canvas->rootCanvas()->renderMode == RenderMode::WorldSpace;
    for (const CanvasItem& item : WalkCanvas(canvas, WalkPurpose::Draw)) {
        auto* label = dynamic_cast<LabelGraphic*>(item.graphic);
        if (!label || label->text.empty()) continue;
        if (item.alpha * label->color.a * label->stateColor.a <= 0) continue;
        if (under && !IsBelow(label->gameObject(), under)) continue;
        Rect local;
        if (!InkBounds(*label, local)) continue;
        Rect box = TransformedBounds(item.toWorld, local);
        // The clip comes before any camera conversion because clipRect is compared with the box in
        // the space toWorld leads to.
        if (item.clip) {
            box = IntersectRects(box, item.clipRect);
            if (box.width <= 0 || box.height <= 0) continue;
        }
        out.push_back({label->gameObject()->HierarchyPath(), world ? WorldCanvasToScreen(box) : box});
    }
}

}  // namespace

std::vector<TextBox> DrawnTextBoxes(const GameObject* under) {
    // Layouts asked for since the last rebuild are placed first, as the next draw would.
    LayoutRebuilder::RebuildPending();
    std::vector<TextBox> out;
    for (Canvas* c : Canvas::All()) {
        if (!c->isActiveAndEnabled()) continue;
        // Nested canvases that do not sort on their own are walked with their parent.
        if (c->isRootCanvas() || c->overrideSorting) AddCanvasTexts(c, under, out);
    }
    return out;
}

std::vector<TextOverlap> FindTextOverlaps(const std::vector<TextBox>& boxes, float slack) {
    std::vector<TextOverlap> out;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect& a = boxes[i].screen;
            const Rect& b = boxes[j].screen;
            // The shared extent on one axis, negative when there is a gap. Boxes at x 10..50 and
            // 48..90 share 2, which passes a slack of 1; 10..50 and 60..90 give -10.
            float across = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
            float up = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
            if (across > slack && up > slack) out.push_back({boxes[i], boxes[j]});
        }
    return out;
}

std::string DescribeScreenRect(const Rect& r) {
    auto whole = [](float v) { return std::to_string(static_cast<long>(std::lround(v))); };
    return "x " + whole(r.xMin()) + ".." + whole(r.xMax()) + " y " + whole(r.yMin()) + ".." + whole(r.yMax());
}

}  // namespace kesh
