#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace kesh {

Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Rect TransformedBounds(const Matrix4x4& m, const Rect& local) {
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0}, {local.xMin(), local.yMax(), 0}, {local.xMax(), local.yMax(), 0},
                                {local.xMax(), local.yMin(), 0}};
    Vector3 p = m.MultiplyPoint(corners[0]);
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (int i = 1; i < 4; ++i) {
        p = m.MultiplyPoint(corners[i]);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

namespace {

bool ContainsClosed(const Rect& r, Vector2 p) { return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax(); }

struct WalkState {
    bool clip = false;
    Rect clipRect;
    float alpha = 1;
    bool blocksRaycasts = true;
};

// What one object carries that the walk cares about, found in one pass over its components.
struct NodeParts {
    Canvas* canvas = nullptr;
    bool hasRaycaster = false;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    std::vector<const ICanvasRaycastFilter*> filters;
};

void Collect(const GameObject* go, NodeParts& parts) {
    for (const auto& c : go->Components()) {
        Component* comp = c.get();
        if (comp->IsDestroyPending()) continue;
        auto* b = dynamic_cast<Behaviour*>(comp);
        if (b && !b->enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(comp)) parts.graphics.push_back(g);
        else if (auto* cv = dynamic_cast<Canvas*>(comp)) parts.canvas = cv;
        else if (dynamic_cast<GraphicRaycaster*>(comp)) parts.hasRaycaster = true;
        else if (auto* grp = dynamic_cast<CanvasGroup*>(comp)) parts.groups.push_back(grp);
        else if (auto* m = dynamic_cast<Mask*>(comp)) parts.mask = m;
        else if (auto* rm = dynamic_cast<RectMask2D*>(comp)) parts.rectMask = rm;
        else if (auto* f = dynamic_cast<const ICanvasRaycastFilter*>(comp)) parts.filters.push_back(f);
    }
}

struct Walker {
    Canvas* canvas;
    WalkPurpose purpose;
    std::vector<CanvasItem>& out;
    std::vector<const ICanvasRaycastFilter*> filters;

    void Walk(Transform* t, const Matrix4x4& toWorld, WalkState state) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        NodeParts parts;
        Collect(go, parts);
        if (t != canvas->transform() && parts.canvas) {
            if (purpose == WalkPurpose::Draw && parts.canvas->overrideSorting) return;
            if (purpose == WalkPurpose::Raycast && parts.hasRaycaster) return;
        }
        for (CanvasGroup* g : parts.groups) {
            if (g->ignoreParentGroups) state.alpha = 1, state.blocksRaycasts = true;
            state.alpha *= g->alpha;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
        auto* rt = dynamic_cast<RectTransform*>(t);
        WalkState childState = state;
        bool hideOwnGraphic = false;
        if (parts.mask && rt) {
            Rect r = TransformedBounds(toWorld, rt->rect());
            childState.clipRect = state.clip ? IntersectRects(state.clipRect, r) : r;
            childState.clip = true;
            hideOwnGraphic = !parts.mask->showMaskGraphic;
        }
        if (parts.rectMask && rt) {
            Rect local = rt->rect();
            Vector4 pad = parts.rectMask->padding;
            local = Rect::MinMax(local.xMin() + pad.x, local.yMin() + pad.y, local.xMax() - pad.z, local.yMax() - pad.w);
            Rect r = TransformedBounds(toWorld, local);
            childState.clipRect = childState.clip ? IntersectRects(childState.clipRect, r) : r;
            childState.clip = true;
        }
        size_t filterMark = filters.size();
        filters.insert(filters.end(), parts.filters.begin(), parts.filters.end());

        // A rect mask clips its own object's graphic too; a mask does not.
        for (Graphic* g : parts.graphics) {
            if (hideOwnGraphic && purpose == WalkPurpose::Draw) continue;
            auto* maskable = dynamic_cast<MaskableGraphic*>(g);
            bool clipped = parts.rectMask ? childState.clip : state.clip && (!maskable || maskable->maskable);
            Rect clipRect = parts.rectMask ? childState.clipRect : state.clipRect;
            CanvasItem item{g, static_cast<int>(out.size()), clipped, clipped ? clipRect : Rect{}, state.alpha, state.blocksRaycasts, toWorld, {}};
            if (purpose == WalkPurpose::Raycast) item.filters = filters;
            out.push_back(std::move(item));
        }
        for (Transform* child : t->Children()) {
            Matrix4x4 local = Matrix4x4::TRS(child->localPosition(), child->localRotation(), child->localScale());
            Walk(child, toWorld * local, childState);
        }
        filters.resize(filterMark);
    }
};

}  // namespace

std::vector<CanvasItem> WalkCanvas(Canvas* canvas, WalkPurpose purpose) {
    std::vector<CanvasItem> out;
    if (!canvas || !canvas->isActiveAndEnabled()) return out;
    // Filters above the canvas (up to the root canvas) apply to all of it.
    Walker walker{canvas, purpose, out, {}};
    for (Transform* t = canvas->transform()->parent(); t; t = t->parent()) {
        NodeParts parts;
        Collect(t->gameObject(), parts);
        walker.filters.insert(walker.filters.end(), parts.filters.begin(), parts.filters.end());
        if (parts.canvas && parts.canvas->isRootCanvas()) break;
    }
    walker.Walk(canvas->transform(), canvas->transform()->localToWorldMatrix(), WalkState{});
    return out;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    Vector2 sp = eventData.position;
    // The point in the canvas's world space: screen pixels, or world units for world canvases.
    bool worldCanvas = canvas->rootCanvas()->renderMode == RenderMode::WorldSpace;
    Vector2 p = worldCanvas ? Physics2DRaycaster::ScreenToWorldPoint(sp) : sp;
    std::vector<RaycastResult> hits;
    for (const CanvasItem& item : WalkCanvas(canvas, WalkPurpose::Raycast)) {
        Graphic* g = item.graphic;
        RectTransform* rt = g->rectTransform();
        if (!g->raycastTarget || !item.blocksRaycasts || !rt) continue;
        if (item.clip && !ContainsClosed(item.clipRect, p)) continue;
        Rect local = rt->rect();
        if (!ContainsClosed(TransformedBounds(item.toWorld, local), p)) continue;
        const auto& m = item.toWorld.m;
        // Rotated or skewed: test in the graphic's own space.
        if (m[0][1] != 0 || m[1][0] != 0) {
            Vector3 q = item.toWorld.Inverse().MultiplyPoint({p.x, p.y, item.toWorld.GetPosition().z});
            if (!ContainsClosed(local, q)) continue;
        }
        if (ignoreReversedGraphics && m[2][2] < 0) continue;
        bool rejected = false;
        for (const ICanvasRaycastFilter* f : item.filters)
            if (!f->IsRaycastLocationValid(sp)) rejected = true;
        if (rejected) continue;
        RaycastResult r;
        r.gameObject = Ptr<GameObject>(g->gameObject());
        r.module = this;
        r.depth = item.depth;
        r.sortingLayer = canvas->sortingLayerID;
        r.sortingOrder = canvas->renderOrder();
        r.screenPosition = sp;
        r.worldPosition = {p.x, p.y, item.toWorld.GetPosition().z};
        hits.push_back(r);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (size_t i = 0; i < hits.size(); ++i) {
        hits[i].index = static_cast<int>(i);
        out.push_back(hits[i]);
    }
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = GetComponent<Canvas>();
    if (c && c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) return 1000000 + c->renderOrder();
    return 0;
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = GetComponent<Canvas>();
    return c ? c->renderOrder() : 0;
}

}  // namespace kesh

KESH_TYPE(kesh::GraphicRaycaster) {
    t.Field("ignoreReversedGraphics", &kesh::GraphicRaycaster::ignoreReversedGraphics);
}
