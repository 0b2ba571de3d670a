#include "engine/ui/Layout.h"
#include "engine/core/EngineAccess.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/TypeClassCache.h"
#include "engine/ui/Graphic.h"

namespace kesh {
namespace {

std::vector<Ptr<RectTransform>>& Pending() {
    static std::vector<Ptr<RectTransform>> list;
    return list;
}
std::vector<Ptr<LayoutGroup>>& Groups() {
    static std::vector<Ptr<LayoutGroup>> list;
    return list;
}

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// What a component is to the layout, by its registered type (the type chain is walked once per
// type, not per component, and no cast crosses the class graph).
enum class Part : unsigned char { Element, Group, Fitter, Graphic, Other };

Part Classify(const TypeInfo& type) {
    if (type.IsA(LayoutElement::StaticType())) return Part::Element;
    if (type.IsA(LayoutGroup::StaticType())) return Part::Group;
    if (type.IsA(ContentSizeFitter::StaticType())) return Part::Fitter;
    if (type.IsA(Graphic::StaticType())) return Part::Graphic;
    return Part::Other;
}

Part PartOf(const Component* c) {
    // An object's own transform is never a layout part (and is most of what a walk meets).
    if (c == c->gameObject()->transform()) return Part::Other;
    return ClassOfType<Part, Classify>(c->GetType());
}

bool IsRect(const Transform* t) { return t->isRectTransform(); }

LayoutGroup* ActiveGroup(const GameObject* go) {
    for (const auto& c : go->Components())
        if (PartOf(c.get()) == Part::Group && static_cast<LayoutGroup*>(c.get())->enabled()) return static_cast<LayoutGroup*>(c.get());
    return nullptr;
}
float GraphicPreferred(const GameObject* go, int axis) {
    float best = 0;
    for (const auto& c : go->Components()) {
        if (PartOf(c.get()) != Part::Graphic) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!g->enabled()) continue;
        best = std::max(best, axis == 0 ? g->preferredWidth() : g->preferredHeight());
    }
    return best;
}

}  // namespace

// ---- elements -----------------------------------------------------------------------------

void LayoutElement::OnEnable() {
    if (IsRect(transform())) LayoutRebuilder::MarkLayoutForRebuild(static_cast<RectTransform*>(transform()));
}
void LayoutElement::OnDisable() { OnEnable(); }

namespace {
// The element and group a layout reads sizes from, found in one pass over the components.
struct SizeParts {
    LayoutElement* element = nullptr;  // enabled, as ActiveElement finds it
    LayoutGroup* group = nullptr;      // the first enabled one
    Graphic* graphic = nullptr;        // the first enabled one
    bool severalGraphics = false;
};

SizeParts PartsOf(const GameObject* go) {
    SizeParts out;
    LayoutElement *live = nullptr, *pending = nullptr;
    for (const auto& c : go->Components()) {
        Part part = PartOf(c.get());
        if (part == Part::Element) {
            if (!live && !c->IsDestroyPending()) live = static_cast<LayoutElement*>(c.get());
            if (!pending && c->IsDestroyPending()) pending = static_cast<LayoutElement*>(c.get());
        } else if (part == Part::Group && !out.group && static_cast<LayoutGroup*>(c.get())->enabled()) {
            out.group = static_cast<LayoutGroup*>(c.get());
        } else if (part == Part::Graphic && static_cast<Graphic*>(c.get())->enabled()) {
            if (out.graphic)
                out.severalGraphics = true;
            else
                out.graphic = static_cast<Graphic*>(c.get());
        }
    }
    LayoutElement* e = live ? live : pending;
    out.element = e && e->enabled() ? e : nullptr;
    return out;
}

float MinOf(const SizeParts& p, int axis) {
    if (p.element) {
        float v = axis == 0 ? p.element->minWidth : p.element->minHeight;
        if (v >= 0) return v;
    }
    return p.group ? p.group->TotalMin(axis) : 0;
}

// True when the preferred size on `axis` is the content's (graphics), not a setting or a group's.
bool PreferredFromGraphic(const SizeParts& p, int axis) {
    return p.graphic && !p.group && !(p.element && (axis == 0 ? p.element->preferredWidth : p.element->preferredHeight) >= 0);
}

float PreferredOf(const GameObject* go, const SizeParts& p, int axis, float min) {
    if (p.element) {
        float v = axis == 0 ? p.element->preferredWidth : p.element->preferredHeight;
        if (v >= 0) return std::max(min, v);
    }
    if (p.group) return std::max(min, p.group->TotalPreferred(axis));
    if (!p.graphic) return std::max(min, 0.f);
    if (p.severalGraphics) return std::max(min, GraphicPreferred(go, axis));
    return std::max(min, std::max(0.f, axis == 0 ? p.graphic->preferredWidth() : p.graphic->preferredHeight()));
}

float FlexibleOf(const SizeParts& p, int axis) {
    if (p.element) {
        float v = axis == 0 ? p.element->flexibleWidth : p.element->flexibleHeight;
        if (v >= 0) return v;
    }
    return p.group ? p.group->TotalFlexible(axis) : 0;
}

// GetMinSize, GetPreferredSize and GetFlexibleSize of one object at once.
void SizesOf(const GameObject* go, const SizeParts& p, int axis, float& min, float& preferred, float& flexible) {
    min = MinOf(p, axis);
    preferred = PreferredOf(go, p, axis, min);
    flexible = FlexibleOf(p, axis);
}
void SizesOf(RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
    const GameObject* go = rect->gameObject();
    SizesOf(go, PartsOf(go), axis, min, preferred, flexible);
}

// The rebuild running now (0: none): caches kept by groups for one rebuild carry its number.
std::uint32_t rebuildSession = 0, rebuildSessions = 0;
}  // namespace

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    if (!rect) return 0;
    return MinOf(PartsOf(rect->gameObject()), axis);
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    if (!rect) return 0;
    const GameObject* go = rect->gameObject();
    SizeParts p = PartsOf(go);
    return PreferredOf(go, p, axis, MinOf(p, axis));
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    if (!rect) return 0;
    return FlexibleOf(PartsOf(rect->gameObject()), axis);
}

// ---- LayoutGroup ----------------------------------------------------------------------------

RectTransform* LayoutGroup::rectTransform() const { return IsRect(transform()) ? static_cast<RectTransform*>(transform()) : nullptr; }

std::vector<RectTransform*> LayoutGroup::rectChildren() const { return LayoutChildren(); }

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    if (rebuildSession && childSession == rebuildSession) return childBuffer;
    childBuffer.clear();
    childParts.clear();
    childSession = rebuildSession;
    sizesSession = 0;
    for (Transform* t : transform()->Children()) {
        if (!IsRect(t) || !t->gameObject()->activeInHierarchy()) continue;
        SizeParts p = PartsOf(t->gameObject());
        if (p.element && p.element->ignoreLayout) continue;
        childBuffer.push_back(static_cast<RectTransform*>(t));
        ChildParts& c = childParts.emplace_back();
        c.element = p.element, c.group = p.group, c.graphic = p.graphic, c.severalGraphics = p.severalGraphics;
    }
    return childBuffer;
}

void LayoutGroup::ChildSizes(size_t index, int axis, float& min, float& preferred, float& flexible) const {
    if (!rebuildSession || childSession != rebuildSession) {
        SizesOf(LayoutChildren()[index], axis, min, preferred, flexible);
        return;
    }
    if (sizesSession != rebuildSession || sizesAxis != axis) {
        // Read once per child for this axis: the settings and the child groups' totals hold
        // still from the size pass to the placing pass.
        for (size_t i = 0; i < childParts.size(); ++i) {
            ChildParts& c = childParts[i];
            SizeParts p{c.element, c.group, c.graphic, c.severalGraphics};
            SizesOf(childBuffer[i]->gameObject(), p, axis, c.min, c.preferred, c.flexible);
            c.preferredFromGraphic = PreferredFromGraphic(p, axis);
        }
        sizesSession = rebuildSession;
        sizesAxis = axis;
        min = childParts[index].min, preferred = childParts[index].preferred, flexible = childParts[index].flexible;
        return;
    }
    const ChildParts& c = childParts[index];
    if (c.preferredFromGraphic) {
        // Content sizes may follow the rectangle placed since: read again, as a fresh pass would.
        SizeParts p{c.element, c.group, c.graphic, c.severalGraphics};
        SizesOf(childBuffer[index]->gameObject(), p, axis, min, preferred, flexible);
        return;
    }
    min = c.min, preferred = c.preferred, flexible = c.flexible;
}

void LayoutGroup::SetDirty() {
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
    if (std::none_of(Groups().begin(), Groups().end(), [this](const Ptr<LayoutGroup>& p) { return p.get() == this; }))
        Groups().emplace_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase_if(Groups(), [this](const Ptr<LayoutGroup>& p) { return !p || p.get() == this; });
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::PushFloat(std::vector<std::uintptr_t>& out, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    out.push_back(bits);
}

void LayoutGroup::AppendSettings(std::vector<std::uintptr_t>& out) const {
    for (int v : {padding.left, padding.right, padding.top, padding.bottom}) out.push_back(static_cast<std::uintptr_t>(v));
    out.push_back(static_cast<std::uintptr_t>(childAlignment));
}

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<std::uintptr_t>& out) const {
    LayoutGroup::AppendSettings(out);
    PushFloat(out, spacing);
    for (bool b : {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight, reverseArrangement})
        out.push_back(b);
}

void GridLayoutGroup::AppendSettings(std::vector<std::uintptr_t>& out) const {
    LayoutGroup::AppendSettings(out);
    for (int v : {static_cast<int>(startCorner), static_cast<int>(startAxis), static_cast<int>(constraint), constraintCount})
        out.push_back(static_cast<std::uintptr_t>(v));
    for (float f : {cellSize.x, cellSize.y, spacing.x, spacing.y}) PushFloat(out, f);
}

bool LayoutGroup::Internal_ChangedSinceRebuild() {
    std::vector<std::uintptr_t>& now = scratch;
    now.clear();
    auto pushFloat = [&](float f) { PushFloat(now, f); };
    AppendSettings(now);
    if (auto* rt = rectTransform()) {
        Rect r = rt->rect();
        pushFloat(r.width);
        pushFloat(r.height);
    }
    for (RectTransform* c : LayoutChildren()) {
        now.push_back(reinterpret_cast<std::uintptr_t>(c));
        // Children's size inputs (content, layout elements changed in place, tweens) count too.
        for (int axis = 0; axis < 2; ++axis) {
            float min, preferred, flexible;
            SizesOf(c, axis, min, preferred, flexible);
            pushFloat(min);
            pushFloat(preferred);
            pushFloat(flexible);
        }
    }
    if (now == signature) return false;
    signature.swap(now);
    return true;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    return StartOffsetIn(axis, requiredSpaceWithoutPadding, Axis(rectTransform()->rect().size(), axis));
}

float LayoutGroup::StartOffsetIn(int axis, float requiredSpaceWithoutPadding, float available) const {
    float requiredSpace = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float surplus = available - requiredSpace;
    int a = static_cast<int>(childAlignment);
    float alignment = axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // Anchored to the parent's left edge (x) or top edge (y). Values already in place are left
    // alone, so a layout that moves nothing marks nothing changed.
    const float anchor = axis == 0 ? 0.f : 1.f;
    float pivot = Axis(child->pivot, axis);
    const float position = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
    if (Axis(child->anchorMin, axis) == anchor && Axis(child->anchorMax, axis) == anchor && Axis(child->sizeDelta, axis) == size &&
        Axis(child->anchoredPosition, axis) == position)
        return;
    SetAxis(child->anchorMin, axis, anchor);
    SetAxis(child->anchorMax, axis, anchor);
    SetAxis(child->sizeDelta, axis, size);
    SetAxis(child->anchoredPosition, axis, position);
    child->hasChanged = true;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, Axis(child->rect().size(), axis));
}

// ---- horizontal and vertical ------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::GetChildSizes(size_t index, int axis, bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    if (!controlSize) {
        min = Axis(LayoutChildren()[index]->rect().size(), axis);
        preferred = min;
        flexible = 0;
    } else {
        ChildSizes(index, axis, min, preferred, flexible);
    }
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = LayoutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        float min, preferred, flexible;
        GetChildSizes(i, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Axis(rectTransform()->rect().size(), axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    int a = static_cast<int>(childAlignment);
    float alignmentOnAxis = axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = LayoutChildren();
    const size_t count = children.size();
    // Placing order: the children's order, or the reverse.
    auto at = [&](size_t k) { return reverseArrangement ? count - 1 - k : k; };

    if (alongOtherAxis) {
        float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (size_t k = 0; k < count; ++k) {
            RectTransform* child = children[at(k)];
            float min, preferred, flexible;
            GetChildSizes(at(k), axis, controlSize, forceExpand, min, preferred, flexible);
            float requiredSpace = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float startOffset = StartOffsetIn(axis, requiredSpace, size);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, requiredSpace);
            } else {
                float offsetInCell = (requiredSpace - Axis(child->rect().size(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos =
                StartOffsetIn(axis, TotalPreferred(axis) - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()), size);
        else
            itemFlexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (size_t k = 0; k < count; ++k) {
        RectTransform* child = children[at(k)];
        float min, preferred, flexible;
        GetChildSizes(at(k), axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Axis(child->rect().size(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing;
    }
}

// ---- grid -----------------------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    int count = static_cast<int>(LayoutChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(count) / std::max(1, constraintCount) - 0.001f));
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding.horizontal());
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, 0, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(LayoutChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / std::max(1, constraintCount) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        float width = rectTransform()->rect().width;
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / cellCountX));
    }
    float h = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(h, h, 0, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; positions follow with the vertical pass.
        for (RectTransform* c : children) SetChildAlongAxis(c, 0, 0, cellSize.x);
        return;
    }
    Rect r = rectTransform()->rect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        cellCountY = count > cellCountX ? count / cellCountX + (count % cellCountX > 0 ? 1 : 0) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        cellCountX = count > cellCountY ? count / cellCountY + (count % cellCountY > 0 ? 1 : 0) : 1;
    } else {
        cellCountX =
            cellSize.x + spacing.x <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor((r.height - padding.vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    }
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (count == 0) return;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = startAxis == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

// ---- fitter ---------------------------------------------------------------------------------

void ContentSizeFitter::OnEnable() {
    if (IsRect(transform())) LayoutRebuilder::MarkLayoutForRebuild(static_cast<RectTransform*>(transform()));
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!IsRect(transform()) || mode == FitMode::Unconstrained) return;
    auto* rt = static_cast<RectTransform*>(transform());
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

// ---- rebuilder ------------------------------------------------------------------------------

void AppendLayoutSettings(const LayoutGroup& group, std::vector<std::uintptr_t>& out) { group.AppendSettings(out); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    RectTransform* root = rect;
    for (Transform* p = rect->parent(); p; p = p->parent()) {
        if (!IsRect(p) || !ActiveGroup(p->gameObject())) break;
        root = static_cast<RectTransform*>(p);
    }
    for (auto& p : Pending())
        if (p.get() == root) return;
    Pending().emplace_back(root);
}

namespace {
// Everything a layout under a root reads, in walk order, for telling an unchanged layout from a
// changed one: objects, their active state and order, rect fields, element, group and fitter
// settings, graphics' preferred sizes. The same walk lists the layout's controllers, and where
// the rect fields and content sizes sit in the words, so that after a rebuild the words are
// brought up to date in place rather than by another walk.
struct Walk {
    std::vector<std::uint32_t> words;
    std::uint32_t* p = nullptr;
    std::uint32_t* end = nullptr;
    // Enabled groups and fitters of active objects: objects in walk order, an object's fitters
    // before its groups.
    struct Controller {
        Behaviour* behaviour;
        bool isGroup;
    };
    std::vector<Controller> controllers;
    std::vector<std::pair<const RectTransform*, std::uint32_t>> rects;
    std::vector<std::pair<const Graphic*, std::uint32_t>> graphics;
    std::vector<std::uintptr_t> settings;
    // What each component of an active object is to the layout, in walk order. A component found
    // at the same place as in the last walk (same instance) takes its kind from there rather
    // than from the type registry.
    struct Kind {
        int id;
        Part part;
    };
    std::vector<Kind> kinds;
    size_t kindCount = 0;
    const Kind* last = nullptr;
    size_t lastCount = 0;

    void Begin(const std::vector<Kind>* lastKinds, size_t lastKindCount) {
        p = words.data();
        end = p + words.size();
        controllers.clear(), rects.clear(), graphics.clear();
        kindCount = 0;
        last = lastKinds ? lastKinds->data() : nullptr;
        lastCount = lastKinds ? lastKindCount : 0;
    }
    Part KindOf(const Component* c) {
        const int id = c->GetInstanceID();
        const size_t at = kindCount++;
        Part part = at < lastCount && last[at].id == id ? last[at].part : PartOf(c);
        kinds[at] = {id, part};
        return part;
    }
    size_t Size() const { return static_cast<size_t>(p - words.data()); }
    void Reserve(size_t n) {
        if (static_cast<size_t>(end - p) >= n) return;
        size_t at = Size();
        words.resize(std::max(words.size() * 2, at + n + 256));
        p = words.data() + at;
        end = words.data() + words.size();
    }
    // Writers: room for them is reserved first.
    void Word(std::uint32_t v) { *p++ = v; }
    void Pointer(const void* ptr) {
        auto v = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(ptr));
        Word(static_cast<std::uint32_t>(v));
        Word(static_cast<std::uint32_t>(v >> 32));
    }
    void Float(float f) {
        std::memcpy(p, &f, sizeof f);
        ++p;
    }
    void Vec(Vector2 v) { Float(v.x), Float(v.y); }
    void RectFields(const RectTransform* rt) {
        Vec(rt->anchorMin), Vec(rt->anchorMax), Vec(rt->anchoredPosition), Vec(rt->sizeDelta), Vec(rt->pivot);
    }
};

struct Recorded {
    Ptr<RectTransform> root;
    std::vector<std::uint32_t> words;
    size_t size = 0;
    std::vector<Walk::Kind> kinds;
    size_t kindCount = 0;
};

// By root; an entry counts only while its root lives (a new object at a dead root's address
// finds no record).
struct RecordTable {
    std::unordered_map<const RectTransform*, Recorded> byRoot;
    size_t purgeAt = 64;

    Recorded* Find(const RectTransform* root) {
        auto it = byRoot.find(root);
        if (it == byRoot.end()) return nullptr;
        if (it->second.root.get() == root) return &it->second;
        byRoot.erase(it);
        return nullptr;
    }
    Recorded& Add(RectTransform* root) {
        if (byRoot.size() >= purgeAt) {
            std::erase_if(byRoot, [](const auto& e) { return !e.second.root; });
            purgeAt = std::max<size_t>(64, byRoot.size() * 2);
        }
        Recorded& r = byRoot[root];
        r.root = Ptr<RectTransform>(root);
        r.size = r.kindCount = 0;
        return r;
    }
};

RecordTable& Records() {
    static RecordTable table;
    return table;
}

Walk& CurrentWalk() {
    static Walk walk;
    return walk;
}

LayoutRebuilder::Counts counts;

constexpr size_t kNodeWords = 14, kPartWords = 10;

void TakeNode(const Transform* t, Walk& w) {
    const GameObject* go = t->gameObject();
    w.Reserve(kNodeWords + go->Components().size() * kPartWords);
    w.Pointer(t);
    w.Word(go->activeInHierarchy() ? 1 : 0);
    if (!go->activeInHierarchy()) return;
    if (IsRect(t)) {
        auto* rt = static_cast<const RectTransform*>(t);
        w.rects.emplace_back(rt, static_cast<std::uint32_t>(w.Size()));
        w.RectFields(rt);
    }
    const size_t firstController = w.controllers.size();
    if (w.kinds.size() < w.kindCount + go->Components().size()) w.kinds.resize(std::max(w.kinds.size() * 2, w.kindCount + 64));
    for (const auto& c : go->Components()) {
        Part part = w.KindOf(c.get());
        if (part == Part::Other) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        w.Pointer(b);
        w.Word((b->enabled() ? 1u : 0u) | (b->IsDestroyPending() ? 2u : 0u));
        if (!b->enabled()) continue;
        switch (part) {
            case Part::Element: {
                auto* e = static_cast<const LayoutElement*>(b);
                w.Word(e->ignoreLayout);
                for (float f : {e->minWidth, e->minHeight, e->preferredWidth, e->preferredHeight, e->flexibleWidth, e->flexibleHeight})
                    w.Float(f);
                break;
            }
            case Part::Group:
                w.settings.clear();
                AppendLayoutSettings(*static_cast<const LayoutGroup*>(b), w.settings);
                w.Reserve(w.settings.size() * 2);
                for (std::uintptr_t v : w.settings) w.Pointer(reinterpret_cast<const void*>(v));
                w.controllers.push_back({b, true});
                break;
            case Part::Fitter: {
                auto* f = static_cast<const ContentSizeFitter*>(b);
                w.Word(static_cast<std::uint32_t>(f->horizontalFit) | static_cast<std::uint32_t>(f->verticalFit) << 8);
                w.controllers.push_back({b, false});
                break;
            }
            case Part::Graphic: {
                auto* g = static_cast<const Graphic*>(b);
                w.graphics.emplace_back(g, static_cast<std::uint32_t>(w.Size()));
                w.Float(g->preferredWidth());
                w.Float(g->preferredHeight());
                break;
            }
            default:
                break;
        }
    }
    // An object sizes itself before it places its children.
    if (w.controllers.size() - firstController > 1)
        std::stable_partition(w.controllers.begin() + static_cast<std::ptrdiff_t>(firstController), w.controllers.end(),
                              [](const Walk::Controller& c) { return !c.isGroup; });
    w.Word(static_cast<std::uint32_t>(t->childCount()));
    for (const Transform* c : t->Children()) TakeNode(c, w);
}

void Take(const RectTransform* root, Walk& w, const Recorded* last) {
    if (last)
        w.Begin(&last->kinds, last->kindCount);
    else
        w.Begin(nullptr, 0);
    w.Reserve(2);
    // The root's own size follows its parent's rectangle.
    Rect r = root->rect();
    w.Float(r.width), w.Float(r.height);
    TakeNode(root, w);
}

// After a rebuild: the words the rebuild can change (rectangles, content sizes that follow
// them, the root's size), read again where the walk put them.
void Refresh(const RectTransform* root, Walk& w) {
    std::uint32_t* base = w.words.data();
    auto put = [](std::uint32_t* at, float f) { std::memcpy(at, &f, sizeof f); };
    Rect r = root->rect();
    put(base, r.width), put(base + 1, r.height);
    std::uint32_t* saved = w.p;
    for (const auto& [rt, at] : w.rects) {
        w.p = base + at;
        w.RectFields(rt);
    }
    w.p = saved;
    for (const auto& [g, at] : w.graphics) {
        put(base + at, g->preferredWidth());
        put(base + at + 1, g->preferredHeight());
    }
}

// Sizes bottom-up, then placement top-down, widths before heights.
void RunControllers(const std::vector<Walk::Controller>& list) {
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!it->isGroup) continue;
            auto* g = static_cast<LayoutGroup*>(it->behaviour);
            if (axis == 0)
                g->CalculateLayoutInputHorizontal();
            else
                g->CalculateLayoutInputVertical();
        }
        for (const Walk::Controller& c : list) {
            if (c.isGroup) {
                auto* g = static_cast<LayoutGroup*>(c.behaviour);
                if (axis == 0)
                    g->SetLayoutHorizontal();
                else
                    g->SetLayoutVertical();
            } else {
                auto* f = static_cast<ContentSizeFitter*>(c.behaviour);
                if (axis == 0)
                    f->SetLayoutHorizontal();
                else
                    f->SetLayoutVertical();
            }
        }
    }
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    Recorded* record = Records().Find(root);
    Walk& w = CurrentWalk();
    Take(root, w, record);
    const size_t size = w.Size();
    if (record && record->size == size && std::memcmp(record->words.data(), w.words.data(), size * sizeof(std::uint32_t)) == 0) {
        ++counts.unchanged;
        std::erase_if(Pending(), [root](const Ptr<RectTransform>& p) { return !p || p.get() == root; });
        return;
    }
    // The controllers found by the walk are all live until the rebuild's handlers run.
    rebuildSession = ++rebuildSessions == 0 ? ++rebuildSessions : rebuildSessions;
    RunControllers(w.controllers);
    rebuildSession = 0;
    Refresh(root, w);
    if (!record) record = &Records().Add(root);
    // The record takes the walk's words; the walk keeps the old buffer for the next call.
    record->words.swap(w.words);
    record->size = size;
    record->kinds.swap(w.kinds);
    record->kindCount = w.kindCount;
    ++counts.rebuilt;
    Rebuild(root);
}

LayoutRebuilder::Counts LayoutRebuilder::RebuildCounts() { return counts; }

void LayoutRebuilder::Rebuild(RectTransform* root) {
    std::erase_if(Pending(), [root](const Ptr<RectTransform>& p) { return !p || p.get() == root; });
    onLayoutRebuilt.Invoke(root);
}

void LayoutRebuilder::RebuildPending() {
    std::erase_if(Groups(), [](const Ptr<LayoutGroup>& p) { return !p; });
    auto groups = Groups();
    for (auto& g : groups)
        if (g && g->isActiveAndEnabled() && EngineAccess::ChangedSinceRebuild(g)) MarkLayoutForRebuild(g->rectTransform());
    auto pending = std::move(Pending());
    Pending().clear();
    for (auto& root : pending) {
        if (!root || !root->gameObject()->activeInHierarchy()) continue;
        // A root inside another pending root is rebuilt with it.
        bool nested = std::any_of(pending.begin(), pending.end(),
                                  [&](const Ptr<RectTransform>& o) { return o && o.get() != root.get() && root->IsChildOf(o.get()); });
        if (!nested) ForceRebuildLayoutImmediate(root.get());
    }
    // Placement changes sizes the groups read: settle their signatures without another pass.
    for (auto& g : groups)
        if (g && g->isActiveAndEnabled()) EngineAccess::ChangedSinceRebuild(g);
}

void LayoutRebuilder::Internal_Clear() {
    Pending().clear();
    Groups().clear();
    Records().byRoot.clear();
}

}  // namespace kesh

KESH_TYPE(kesh::RectOffset) { KESH_FIELDS(kesh::RectOffset, left, right, top, bottom); }
KESH_TYPE(kesh::LayoutElement) {
    KESH_FIELDS(kesh::LayoutElement, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight);
}
KESH_TYPE(kesh::LayoutGroup) { KESH_FIELDS(kesh::LayoutGroup, padding, childAlignment); }
KESH_TYPE(kesh::HorizontalOrVerticalLayoutGroup) {
    KESH_FIELDS(kesh::HorizontalOrVerticalLayoutGroup, spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth,
                childControlHeight, reverseArrangement);
}
KESH_TYPE(kesh::HorizontalLayoutGroup) {}
KESH_TYPE(kesh::VerticalLayoutGroup) {}
KESH_TYPE(kesh::GridLayoutGroup) {
    KESH_FIELDS(kesh::GridLayoutGroup, startCorner, startAxis, cellSize, spacing, constraint, constraintCount);
}
KESH_TYPE(kesh::ContentSizeFitter) { KESH_FIELDS(kesh::ContentSizeFitter, horizontalFit, verticalFit); }
