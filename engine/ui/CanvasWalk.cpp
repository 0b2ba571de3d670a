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

namespace {

bool ContainsClosed(const Rect& r, Vector2 p) { return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax(); }

struct WalkState {
    bool clip = false;
    Rect clipRect;
    float alpha = 1;
    bool blocksRaycasts = true;
};

void Walk(Transform* t, Canvas* canvas, WalkPurpose purpose, WalkState state, std::vector<CanvasItem>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (t != canvas->transform()) {
        if (auto* nested = go->GetComponent<Canvas>(); nested && nested->enabled()) {
            if (purpose == WalkPurpose::Draw && nested->overrideSorting) return;
            if (purpose == WalkPurpose::Raycast) {
                auto* rc = go->GetComponent<GraphicRaycaster>();
                if (rc && rc->enabled()) return;
            }
        }
    }
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) state.alpha = 1, state.blocksRaycasts = true;
        state.alpha *= g->alpha;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }

    WalkState childState = state;
    auto* mask = go->GetComponent<Mask>();
    bool hideOwnGraphic = false;
    if (mask && mask->enabled()) {
        Rect r = mask->WorldRect();
        childState.clipRect = state.clip ? IntersectRects(state.clipRect, r) : r;
        childState.clip = true;
        hideOwnGraphic = !mask->showMaskGraphic;
    }
    if (auto* rm = go->GetComponent<RectMask2D>(); rm && rm->enabled()) {
        Rect r = rm->WorldRect();
        childState.clipRect = childState.clip ? IntersectRects(childState.clipRect, r) : r;
        childState.clip = true;
    }

    // A rect mask clips its own object's graphic too; a mask does not.
    auto* rectMask = go->GetComponent<RectMask2D>();
    bool ownRectMask = rectMask && rectMask->enabled();
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        if (hideOwnGraphic && purpose == WalkPurpose::Draw) continue;
        auto* maskable = dynamic_cast<MaskableGraphic*>(g);
        bool clipped = ownRectMask ? childState.clip : state.clip && (!maskable || maskable->maskable);
        Rect clipRect = ownRectMask ? childState.clipRect : state.clipRect;
        out.push_back(CanvasItem{g, static_cast<int>(out.size()), clipped, clipped ? clipRect : Rect{}, state.alpha, state.blocksRaycasts});
    }
    for (Transform* child : t->Children()) Walk(child, canvas, purpose, childState, out);
}

}  // namespace

std::vector<CanvasItem> WalkCanvas(Canvas* canvas, WalkPurpose purpose) {
    std::vector<CanvasItem> out;
    if (!canvas || !canvas->isActiveAndEnabled()) return out;
    Walk(canvas->transform(), canvas, purpose, WalkState{}, out);
    return out;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    Vector2 sp = eventData.position;
    auto items = WalkCanvas(canvas, WalkPurpose::Raycast);
    std::vector<RaycastResult> hits;
    for (const CanvasItem& item : items) {
        Graphic* g = item.graphic;
        if (!g->raycastTarget || !item.blocksRaycasts) continue;
        if (item.clip && !ContainsClosed(item.clipRect, sp)) continue;
        if (!g->Raycast(sp)) continue;
        if (ignoreReversedGraphics && (g->transform()->rotation() * Vector3{0, 0, 1}).z < 0) continue;
        RaycastResult r;
        r.gameObject = Ptr<GameObject>(g->gameObject());
        r.module = this;
        r.depth = item.depth;
        r.sortingLayer = canvas->sortingLayerID;
        r.sortingOrder = canvas->renderOrder();
        r.screenPosition = sp;
        Vector3 world;
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), sp, world)) r.worldPosition = world;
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
