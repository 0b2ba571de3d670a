/*
 * Keeps a list of the enabled canvases and fits the screen-space roots among them to the screen.
 * UpdateRootCanvases goes through that list: where an active CanvasScaler sits beside the canvas,
 * its Handle computes a scale and hands it to SetScaleFactor, which ends in UpdatePlacement;
 * otherwise UpdatePlacement runs directly. Nested canvases climb their parents to find the canvas
 * whose scale, rectangle or order applies to them. CanvasGroup::Combined climbs the same way to
 * gather alpha and input flags.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace kesh {
namespace {
std::vector<Ptr<Canvas>>& Enabled() {
    static std::vector<Ptr<Canvas>> list;
    return list;
}
}  // namespace

void Canvas::OnEnable() {
    Enabled().emplace_back(this);
    UpdatePlacement();
}
void Canvas::OnDisable() {
    std::erase_if(Enabled(), [this](const Ptr<Canvas>& p) { return !p || p.get() == this; });
}

std::vector<Canvas*> Canvas::All() {
    std::erase_if(Enabled(), [](const Ptr<Canvas>& p) { return !p; });
    std::vector<Canvas*> out;
    // The result is a separate list of raw pointers, so a caller's loop is not upset when a canvas
    // is enabled or disabled during it.
    for (auto& c : Enabled()) out.push_back(c.get());
    return out;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    Canvas* root = rootCanvas();
    // The recursion is one step deep: the topmost enabled canvas is its own root.
    return root == this ? scale : root->scaleFactor();
}

void Canvas::SetScaleFactor(float value) {
    // UpdatePlacement divides by scale, so zero and negative values leave the former one in place.
    if (value <= 0) return;
    scale = value;
    UpdatePlacement();
}

int Canvas::renderOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    // The nearest enabled canvas above answers, and passes the question on until a root or an
    // overriding canvas is reached.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c->renderOrder();
    return sortingOrder;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect Canvas::pixelRect() const {
    RectTransform* rt = rootCanvas()->rectTransform();
    if (!rt) return {};
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

void Canvas::UpdatePlacement() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    // With both anchors at one point sizeDelta is the full size: a 1920x1080 screen at scale 1.5
    // gives 1280x720 units, which the local scale brings back to 1920x1080 pixels.
    rt->sizeDelta = screen / scale;
    rt->SetLocalScale({scale, scale, scale});
    rt->SetLocalRotation(Quaternion::identity());
    if (rt->parent())
        rt->SetPosition({screen.x / 2, screen.y / 2, 0});
    else
        rt->SetLocalPosition({screen.x / 2, screen.y / 2, 0});
}

void Canvas::UpdateRootCanvases() {
    for (Canvas* c : All()) {
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Handle();
        else
            c->UpdatePlacement();
    }
}

float CanvasScaler::ComputeScale(Vector2 screen) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return Screen::dpi() / 96.f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float wr = screen.x / referenceResolution.x, hr = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(wr, hr);
        case ScreenMatchMode::Shrink:
            return std::max(wr, hr);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms lets doubling and halving cancel out: wr 2 and hr 0.5 at match 0.5 give
    // logs 1 and -1, blend 0 and scale 1, where a plain average would give 1.25.
    float logW = std::log2(wr), logH = std::log2(hr);
    return std::exp2(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    if (canvas->renderMode == RenderMode::WorldSpace) return;
    float s = ComputeScale({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
    canvas->SetScaleFactor(s);
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1);
}

CanvasGroup::Effect CanvasGroup::Combined(const GameObject* go) {
    Effect e;
    // A null object skips the loop and gets the defaults: alpha 1, both flags true.
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            // Noted rather than acted on at once, so the other groups on the same object still
            // count. Alpha 0.5 here and 0.5 on the parent give 0.25, or 0.5 with this flag set.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return e;
}

}  // namespace kesh

KESH_TYPE(kesh::Canvas) {
    KESH_FIELDS(kesh::Canvas, renderMode, overrideSorting, sortingOrder, sortingLayerID, planeDistance, worldCamera,
                referencePixelsPerUnit);
}
KESH_TYPE(kesh::CanvasScaler) {
    KESH_FIELDS(kesh::CanvasScaler, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight,
                referencePixelsPerUnit);
}
KESH_TYPE(kesh::CanvasGroup) { KESH_FIELDS(kesh::CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups); }
