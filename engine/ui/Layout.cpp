#include "engine/ui/Layout.h"
#include "engine/core/EndedLives.h"
#include "engine/core/EngineAccess.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/StructureVersion.h"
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
// A child placed by a group is anchored to the parent's left edge (x) or top edge (y); its
// anchored position for a place `pos` from that edge and a `size`.
float PlacedAnchor(int axis) { return axis == 0 ? 0.f : 1.f; }
float PlacedPosition(int axis, float pos, float size, float pivot) { return axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot); }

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

namespace {
// StartOffsetIn's arithmetic, for the solver's loops.
float StartOffset(const RectOffset& padding, TextAnchor childAlignment, int axis, float requiredSpaceWithoutPadding, float available) {
    float requiredSpace = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float surplus = available - requiredSpace;
    int a = static_cast<int>(childAlignment);
    float alignment = axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * alignment;
}
}  // namespace

float LayoutGroup::StartOffsetIn(int axis, float requiredSpaceWithoutPadding, float available) const {
    return StartOffset(padding, childAlignment, axis, requiredSpaceWithoutPadding, available);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // Values already in place are left alone, so a layout that moves nothing marks nothing changed.
    const float anchor = PlacedAnchor(axis);
    const float position = PlacedPosition(axis, pos, size, Axis(child->pivot, axis));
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

// The arithmetic of horizontal and vertical groups over the children taking part, read and
// placed through a source: `Sizes(i, placing, min, preferred, flexible)` gives child i's
// controlled sizes on the axis (while sizing, and again while placing), `Size(i)` its
// rectangle's size on the axis, `Place(i, pos, size)` and `Shift(i, pos)` put it (at a size, or
// keeping its own). The group's own rebuild and the record's list solver share it, so both place
// children alike.
struct LayoutSolve {
    struct Along {
        int axis;
        bool along;  // the axis the children are stacked on
        bool controlSize, forceExpand;
        float padding;  // both sides
    };
    static Along On(const HorizontalOrVerticalLayoutGroup& g, int axis, bool isVertical) {
        return {axis, isVertical == (axis == 1), axis == 0 ? g.childControlWidth : g.childControlHeight,
                axis == 0 ? g.childForceExpandWidth : g.childForceExpandHeight,
                static_cast<float>(axis == 0 ? g.padding.horizontal() : g.padding.vertical())};
    }

    template <class Source>
    static void ChildSizes(const Along a, Source& source, size_t i, bool placing, float& min, float& preferred, float& flexible) {
        if (!a.controlSize) {
            min = source.Size(i);
            preferred = min;
            flexible = 0;
        } else {
            source.Sizes(i, placing, min, preferred, flexible);
        }
        if (a.forceExpand) flexible = std::max(flexible, 1.f);
    }

    // On a fixed axis, so that the per-child work folds the axis choices away.
    template <int axis, class Source>
    static void Calc(HorizontalOrVerticalLayoutGroup& g, bool isVertical, size_t count, Source& source) {
        const Along a = On(g, axis, isVertical);
        float totals[3] = {a.padding, a.padding, 0};
        const size_t from = source.CalcFrom(totals);
        float totalMin = totals[0], totalPreferred = totals[1], totalFlexible = totals[2];
        const float spacing = g.spacing;
        for (size_t i = from; i < count; ++i) {
            source.CalcAt(i, totalMin, totalPreferred, totalFlexible);
            float min, preferred, flexible;
            ChildSizes(a, source, i, false, min, preferred, flexible);
            if (!a.along) {
                totalMin = std::max(min + a.padding, totalMin);
                totalPreferred = std::max(preferred + a.padding, totalPreferred);
                totalFlexible = std::max(flexible, totalFlexible);
            } else {
                totalMin += min + spacing;
                totalPreferred += preferred + spacing;
                totalFlexible += flexible;
            }
        }
        source.CalcAt(count, totalMin, totalPreferred, totalFlexible);
        if (a.along && count > 0) {
            totalMin -= spacing;
            totalPreferred -= spacing;
        }
        totalPreferred = std::max(totalMin, totalPreferred);
        static_cast<LayoutGroup&>(g).SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
    }

    template <int axis, class Source>
    static void Place(HorizontalOrVerticalLayoutGroup& g, bool isVertical, size_t count, Source& source) {
        const Along a = On(g, axis, isVertical);
        const RectOffset padding = g.padding;
        const TextAnchor alignment = g.childAlignment;
        const float size = Axis(g.rectTransform()->rect().size(), axis);
        const int anchor = static_cast<int>(g.childAlignment);
        const float alignmentOnAxis = axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
        const bool reverse = g.reverseArrangement;
        const float spacing = g.spacing;
        // Placing order: the children's order, or the reverse.
        auto at = [&](size_t k) { return reverse ? count - 1 - k : k; };

        if (!a.along) {
            float ignored = 0;
            source.PlaceFrom(false, 0, 0, ignored);
            float innerSize = size - a.padding;
            for (size_t k = 0; k < count; ++k) {
                const size_t i = at(k);
                float min, preferred, flexible;
                ChildSizes(a, source, i, true, min, preferred, flexible);
                float requiredSpace = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
                float startOffset = StartOffset(padding, alignment, axis, requiredSpace, size);
                if (a.controlSize) {
                    source.Place(i, startOffset, requiredSpace);
                } else {
                    float offsetInCell = (requiredSpace - source.Size(i)) * alignmentOnAxis;
                    source.Shift(i, startOffset + offsetInCell);
                }
            }
            return;
        }

        const float totalMin = g.TotalMin(axis), totalPreferred = g.TotalPreferred(axis), totalFlexible = g.TotalFlexible(axis);
        float pos = static_cast<float>(axis == 0 ? g.padding.left : g.padding.top);
        float itemFlexibleMultiplier = 0;
        float surplus = size - totalPreferred;
        if (surplus > 0) {
            if (totalFlexible == 0)
                pos = StartOffset(padding, alignment, axis, totalPreferred - a.padding, size);
            else
                itemFlexibleMultiplier = surplus / totalFlexible;
        }
        float minMaxLerp = 0;
        if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
        // Sizes read from the rectangles, or places in reverse order, are not resumed.
        const size_t from = source.PlaceFrom(a.controlSize && !reverse, minMaxLerp, itemFlexibleMultiplier, pos);
        for (size_t k = from; k < count; ++k) {
            source.PlaceAt(k, pos);
            const size_t i = at(k);
            float min, preferred, flexible;
            ChildSizes(a, source, i, true, min, preferred, flexible);
            // minMaxLerp is clamped already: Mathf::Lerp's own clamp would change nothing.
            float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
            if (a.controlSize) {
                source.Place(i, pos, childSize);
            } else {
                float offsetInCell = (childSize - source.Size(i)) * alignmentOnAxis;
                source.Shift(i, pos + offsetInCell);
            }
            pos += childSize + spacing;
        }
        source.PlaceAt(count, pos);
    }
};

// The group's own children, as LayoutChildren() finds them.
struct HorizontalOrVerticalLayoutGroup::OwnChildren {
    const HorizontalOrVerticalLayoutGroup& g;
    const std::vector<RectTransform*>& children;
    int axis;
    void Sizes(size_t i, bool, float& min, float& preferred, float& flexible) const { g.ChildSizes(i, axis, min, preferred, flexible); }
    float Size(size_t i) const { return Axis(children[i]->rect().size(), axis); }
    void Place(size_t i, float pos, float size) const { SetChildAlongAxis(children[i], axis, pos, size); }
    void Shift(size_t i, float pos) const { SetChildAlongAxis(children[i], axis, pos); }
    size_t CalcFrom(float*) const { return 0; }
    void CalcAt(size_t, float, float, float) const {}
    size_t PlaceFrom(bool, float, float, float&) const { return 0; }
    void PlaceAt(size_t, float) const {}
};

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    OwnChildren source{*this, LayoutChildren(), axis};
    if (axis == 0)
        LayoutSolve::Calc<0>(*this, isVertical, source.children.size(), source);
    else
        LayoutSolve::Calc<1>(*this, isVertical, source.children.size(), source);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    OwnChildren source{*this, LayoutChildren(), axis};
    if (axis == 0)
        LayoutSolve::Place<0>(*this, isVertical, source.children.size(), source);
    else
        LayoutSolve::Place<1>(*this, isVertical, source.children.size(), source);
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
// An object whose values the layout reads, and where they sit in a record's words.
constexpr std::uint32_t kNotListed = UINT32_MAX;
template <class T>
struct Watched {
    const T* object;
    LifeId life;
    std::uint32_t at;
    std::uint32_t count;                // words (a group's settings; the others' are fixed)
    std::uint32_t listed = kNotListed;  // of a list root's child: its place among the list's children
};
template <class T>
Watched<T> Watch(const T* object, size_t at, size_t count = 0) {
    return {object, object->Life(), static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(count), kNotListed};
}

// The words of each kind of input, the same for the walk and for the check against a record
// (built in registers: the check compares them word by word).
constexpr size_t kRectWords = 10, kElementWords = 7, kGraphicWords = 2;
template <size_t N>
using Words = std::array<std::uint32_t, N>;
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
Words<kRectWords> RectWords(const RectTransform* rt) {
    return {Bits(rt->anchorMin.x),        Bits(rt->anchorMin.y), Bits(rt->anchorMax.x), Bits(rt->anchorMax.y), Bits(rt->anchoredPosition.x),
            Bits(rt->anchoredPosition.y), Bits(rt->sizeDelta.x), Bits(rt->sizeDelta.y), Bits(rt->pivot.x),     Bits(rt->pivot.y)};
}
Words<kElementWords> ElementWords(const LayoutElement* e) {
    return {e->ignoreLayout ? 1u : 0u, Bits(e->minWidth),      Bits(e->minHeight),     Bits(e->preferredWidth),
            Bits(e->preferredHeight),  Bits(e->flexibleWidth), Bits(e->flexibleHeight)};
}
Words<1> FitterWord(const ContentSizeFitter* f) {
    return {static_cast<std::uint32_t>(f->horizontalFit) | static_cast<std::uint32_t>(f->verticalFit) << 8};
}
Words<kGraphicWords> GraphicWords(const Graphic* g) { return {Bits(g->preferredWidth()), Bits(g->preferredHeight())}; }
Words<2> RootWords(const RectTransform* root) {
    Rect r = root->rect();
    return {Bits(r.width), Bits(r.height)};
}
template <size_t N>
void Put(std::uint32_t* at, const Words<N>& now) {
    for (size_t i = 0; i < N; ++i) at[i] = now[i];
}
// The rect fields and element sizes are compared two words at a time.
static_assert(sizeof(Vector2) == 2 * sizeof(std::uint32_t));
std::uint64_t Pair(const std::uint32_t* at) {
    std::uint64_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}
std::uint64_t Pair(const Vector2& v) {
    std::uint64_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}
std::uint64_t Pair(float a, float b) { return Bits(a) | static_cast<std::uint64_t>(Bits(b)) << 32; }
constexpr unsigned kBothAxes = 3;
// The axes a difference of (x, y) word pairs bears on.
unsigned AxesOf(std::uint64_t diff) { return ((diff & 0xffffffffu) ? 1u : 0u) | ((diff >> 32) ? 2u : 0u); }
// These put the values now in the words, and give the axes of those that differed.
unsigned RectDiffered(std::uint32_t* at, const RectTransform* rt) {
    const std::uint64_t diff = (Pair(at) ^ Pair(rt->anchorMin)) | (Pair(at + 2) ^ Pair(rt->anchorMax)) |
                               (Pair(at + 4) ^ Pair(rt->anchoredPosition)) | (Pair(at + 6) ^ Pair(rt->sizeDelta)) |
                               (Pair(at + 8) ^ Pair(rt->pivot));
    if (diff == 0) return 0;
    Put(at, RectWords(rt));
    return AxesOf(diff);
}
unsigned ElementDiffered(std::uint32_t* at, const LayoutElement* e) {
    const std::uint64_t sizes = (Pair(at + 1) ^ Pair(e->minWidth, e->minHeight)) |
                                (Pair(at + 3) ^ Pair(e->preferredWidth, e->preferredHeight)) |
                                (Pair(at + 5) ^ Pair(e->flexibleWidth, e->flexibleHeight));
    const bool ignoreChanged = at[0] != (e->ignoreLayout ? 1u : 0u);
    if (sizes == 0 && !ignoreChanged) return 0;
    Put(at, ElementWords(e));
    return ignoreChanged ? kBothAxes : AxesOf(sizes);
}
// Puts `now` at `at`; true when it differed.
template <size_t N>
bool Differed(std::uint32_t* at, const Words<N>& now) {
    std::uint32_t diff = 0;
    for (size_t i = 0; i < N; ++i) diff |= at[i] ^ now[i];
    if (diff == 0) return false;
    Put(at, now);
    return true;
}
// A group's settings, two words a value.
void SettingsWords(const std::vector<std::uintptr_t>& settings, std::uint32_t* out) {
    for (std::uintptr_t v : settings) {
        auto wide = static_cast<std::uint64_t>(v);
        *out++ = static_cast<std::uint32_t>(wide);
        *out++ = static_cast<std::uint32_t>(wide >> 32);
    }
}

// Everything a layout under a root reads, in walk order, for telling an unchanged layout from a
// changed one: objects, their active state and order, rect fields, element, group and fitter
// settings, graphics' preferred sizes. The same walk lists the layout's controllers and the
// objects whose values it took, with where they sit in the words: while the hierarchy's
// structure stays as it was (StructureVersion), those objects are read again in place of a walk.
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
    std::vector<Watched<RectTransform>> rects;
    std::vector<Watched<LayoutElement>> elements;
    std::vector<Watched<LayoutGroup>> groups;
    std::vector<Watched<ContentSizeFitter>> fitters;
    std::vector<Watched<Graphic>> graphics;
    std::vector<std::uintptr_t> settings;
    bool destroyPending = false;  // a layout part marked for destruction was met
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
        controllers.clear(), rects.clear(), elements.clear(), groups.clear(), fitters.clear(), graphics.clear();
        destroyPending = false;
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
};

// A child of a list root as the list solver reads it: where its sizes come from.
struct ListChild {
    RectTransform* rect;
    SizeParts parts;
    std::uint32_t rectAt;     // its rect fields in the words
    std::uint32_t elementAt;  // its element's values in the words (with an element)
};

// The list solver's sizes of the children taking part, read once per axis (content sizes again
// while placing, as the group's own pass reads them).
struct ListSizes {
    float min, preferred, flexible;
    bool fromGraphic;
};

// The list solver's last solve of one axis, from which the next may resume at the first child
// whose inputs changed: the children before it have the same sizes, the running totals before
// each child are the same sums, and (along the stacking axis, with the same stretch factors and
// start) the same places.
struct SolvedAxis {
    bool valid = false;   // sizes and totalsBefore
    bool placed = false;  // posBefore, for `placedWith`
    std::vector<ListSizes> sizes;
    std::vector<std::array<float, 3>> totalsBefore;  // min, preferred, flexible before child i (and after all)
    std::vector<float> posBefore;
    std::array<std::uint32_t, 3> placedWith{};  // bits of the min-max lerp, flexible multiplier, start
};

struct Recorded {
    Ptr<RectTransform> root;
    std::vector<std::uint32_t> words;
    size_t size = 0;
    std::vector<Walk::Kind> kinds;
    size_t kindCount = 0;
    // The structure the walk met; while it holds, the lists below are what a walk would find.
    std::uint64_t structure = 0;
    std::vector<Walk::Controller> controllers;
    std::vector<Watched<RectTransform>> rects;
    std::vector<Watched<LayoutElement>> elements;
    std::vector<Watched<LayoutGroup>> groups;
    std::vector<Watched<ContentSizeFitter>> fitters;
    std::vector<Watched<Graphic>> graphics;
    std::vector<LifeId> lives;  // of every object above
    // EndedLives() when `lives` were last all found alive (none since: still alive).
    std::uint64_t livesEnded = UINT64_MAX;
    // Set when the layout is one horizontal or vertical group on the root (with at most a fitter
    // beside it) over children that control nothing: the list solver lays it out.
    HorizontalOrVerticalLayoutGroup* listGroup = nullptr;
    ContentSizeFitter* listFitter = nullptr;
    bool listVertical = false;
    std::vector<ListChild> listChildren;
    std::vector<ListChild> listTaking;  // the children taking part (not ignoring layout)
    bool takingStale = true;
    bool listHasGraphics = false;             // a taking child has a graphic (sizes read anew each time)
    std::vector<std::uint32_t> takingBefore;  // per list child and one past: taking children before it
    SolvedAxis solved[2];
    // Set by ReadAgain: per axis the first list child whose inputs changed (0 for a change of the
    // root, its parts or anything else, kNotListed for none).
    std::uint32_t firstChanged[2] = {0, 0};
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
        w.rects.push_back(Watch(rt, w.Size()));
        Put(w.p, RectWords(rt));
        w.p += kRectWords;
    }
    const size_t firstController = w.controllers.size();
    if (w.kinds.size() < w.kindCount + go->Components().size()) w.kinds.resize(std::max(w.kinds.size() * 2, w.kindCount + 64));
    for (const auto& c : go->Components()) {
        Part part = w.KindOf(c.get());
        if (part == Part::Other) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        w.Pointer(b);
        w.Word((b->enabled() ? 1u : 0u) | (b->IsDestroyPending() ? 2u : 0u));
        if (b->IsDestroyPending()) w.destroyPending = true;
        if (!b->enabled()) continue;
        switch (part) {
            case Part::Element: {
                auto* e = static_cast<const LayoutElement*>(b);
                w.elements.push_back(Watch(e, w.Size()));
                Put(w.p, ElementWords(e));
                w.p += kElementWords;
                break;
            }
            case Part::Group: {
                auto* g = static_cast<const LayoutGroup*>(b);
                w.settings.clear();
                AppendLayoutSettings(*g, w.settings);
                w.Reserve(w.settings.size() * 2);
                w.groups.push_back(Watch(g, w.Size(), w.settings.size() * 2));
                SettingsWords(w.settings, w.p);
                w.p += w.settings.size() * 2;
                w.controllers.push_back({b, true});
                break;
            }
            case Part::Fitter: {
                auto* f = static_cast<const ContentSizeFitter*>(b);
                w.fitters.push_back(Watch(f, w.Size()));
                Put(w.p, FitterWord(f));
                w.p += 1;
                w.controllers.push_back({b, false});
                break;
            }
            case Part::Graphic: {
                auto* g = static_cast<const Graphic*>(b);
                w.graphics.push_back(Watch(g, w.Size()));
                Put(w.p, GraphicWords(g));
                w.p += kGraphicWords;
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
    Put(w.p, RootWords(root));
    w.p += 2;
    TakeNode(root, w);
}

// The recorded objects read again, each against its words, which take the values now.
// Changed: the axes the changed inputs bear on (bit 0 widths, bit 1 heights).
struct Inputs {
    bool stale = false;
    unsigned changed = 0;
};

Inputs ReadAgain(const RectTransform* root, Recorded& r, std::vector<std::uintptr_t>& settings) {
    if (r.livesEnded != EndedLives()) {
        for (LifeId life : r.lives)
            if (!ObjectLives::IsAlive(life)) return {true, 0};
        r.livesEnded = EndedLives();
    }
    std::uint32_t* words = r.words.data();
    Inputs out;
    r.firstChanged[0] = r.firstChanged[1] = kNotListed;
    auto note = [&r](unsigned axes, std::uint32_t listed) {
        const std::uint32_t at = listed == kNotListed ? 0 : listed;
        for (int axis = 0; axis < 2; ++axis)
            if (axes >> axis & 1u) r.firstChanged[axis] = std::min(r.firstChanged[axis], at);
    };
    out.changed = AxesOf(Pair(words) ^ Pair(RootWords(root).data()));
    if (out.changed) {
        Put(words, RootWords(root));
        note(out.changed, kNotListed);
    }
    for (const auto& w : r.rects) {
        const unsigned axes = RectDiffered(words + w.at, w.object);
        if (axes) {
            out.changed |= axes;
            note(axes, w.listed);
        }
    }
    for (const auto& w : r.elements) {
        const std::uint32_t ignored = words[w.at];
        const unsigned axes = ElementDiffered(words + w.at, w.object);
        if (axes) {
            out.changed |= axes;
            note(axes, w.listed);
        }
        // An item that starts or stops ignoring layout changes which children take part.
        if (words[w.at] != ignored) r.takingStale = true;
    }
    for (const auto& w : r.fitters)
        if (Differed(words + w.at, FitterWord(w.object))) {
            out.changed = kBothAxes;
            note(kBothAxes, kNotListed);
        }
    for (const auto& w : r.graphics) {
        const Words<kGraphicWords> now = GraphicWords(w.object);
        const unsigned axes = AxesOf(Pair(words + w.at) ^ Pair(now.data()));
        if (axes) {
            Put(words + w.at, now);
            note(axes, kNotListed);
        }
        out.changed |= axes;
    }
    static std::vector<std::uint32_t> settingWords;
    for (const auto& w : r.groups) {
        settings.clear();
        AppendLayoutSettings(*w.object, settings);
        if (settings.size() * 2 != w.count) return {true, 0};
        settingWords.resize(w.count);
        SettingsWords(settings, settingWords.data());
        if (std::memcmp(words + w.at, settingWords.data(), w.count * sizeof(std::uint32_t)) != 0) {
            std::memcpy(words + w.at, settingWords.data(), w.count * sizeof(std::uint32_t));
            out.changed = kBothAxes;
            note(kBothAxes, kNotListed);
        }
    }
    return out;
}

// After a rebuild: the words the rebuild can change (rectangles, content sizes that follow
// them, the root's size), read again.
void Refresh(const RectTransform* root, Recorded& r) {
    std::uint32_t* base = r.words.data();
    Put(base, RootWords(root));
    for (const auto& w : r.rects) Put(base + w.at, RectWords(w.object));
    for (const auto& w : r.graphics) Put(base + w.at, GraphicWords(w.object));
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

// Whether the walked layout is one the list solver lays out, and if so its children.
void FindList(const RectTransform* root, Recorded& r, bool destroyPending) {
    r.listGroup = nullptr;
    r.listFitter = nullptr;
    r.listChildren.clear();
    r.takingStale = true;
    if (destroyPending) return;
    HorizontalOrVerticalLayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    bool vertical = false;
    for (const Walk::Controller& c : r.controllers) {
        if (c.behaviour->gameObject() != root->gameObject()) return;
        if (!c.isGroup) {
            if (fitter) return;
            fitter = static_cast<ContentSizeFitter*>(c.behaviour);
            continue;
        }
        // Only the two group types themselves: a derived group may lay out its own way.
        const TypeInfo* type = &c.behaviour->GetType();
        if (group || (type != &HorizontalLayoutGroup::StaticType() && type != &VerticalLayoutGroup::StaticType())) return;
        group = static_cast<HorizontalOrVerticalLayoutGroup*>(c.behaviour);
        vertical = type == &VerticalLayoutGroup::StaticType();
    }
    if (!group) return;
    // Where each object's values sit in the words.
    static std::unordered_map<const void*, std::pair<std::uint32_t, std::uint32_t*>> at;
    at.clear();
    for (auto& w : r.rects) at.emplace(w.object, std::pair{w.at, &w.listed});
    for (auto& w : r.elements) at.emplace(w.object, std::pair{w.at, &w.listed});
    for (Transform* t : root->Children()) {
        if (!IsRect(t) || !t->gameObject()->activeInHierarchy()) continue;
        SizeParts parts = PartsOf(t->gameObject());
        auto rect = at.find(t), element = parts.element ? at.find(parts.element) : at.end();
        if (rect == at.end() || (parts.element && element == at.end())) {
            r.listChildren.clear();
            return;
        }
        const auto index = static_cast<std::uint32_t>(r.listChildren.size());
        *rect->second.second = index;
        if (parts.element) *element->second.second = index;
        r.listChildren.push_back({static_cast<RectTransform*>(t), parts, rect->second.first, parts.element ? element->second.first : 0});
    }
    r.listGroup = group;
    r.listFitter = fitter;
    r.listVertical = vertical;
}

void TakeLists(const RectTransform* root, Recorded& r, Walk& w, std::uint64_t structure) {
    r.kinds.swap(w.kinds);
    r.kindCount = w.kindCount;
    r.controllers.swap(w.controllers);
    r.rects.swap(w.rects);
    r.elements.swap(w.elements);
    r.groups.swap(w.groups);
    r.fitters.swap(w.fitters);
    r.graphics.swap(w.graphics);
    r.lives.clear();
    auto addLives = [&r](const auto& list) {
        for (const auto& watched : list) r.lives.push_back(watched.life);
    };
    addLives(r.rects), addLives(r.elements), addLives(r.groups), addLives(r.fitters), addLives(r.graphics);
    r.livesEnded = UINT64_MAX;
    r.structure = structure;
    r.solved[0].valid = r.solved[1].valid = false;
    FindList(root, r, w.destroyPending);
}

float FloatAt(const std::uint32_t* w) { return std::bit_cast<float>(*w); }

// A list's children read from the record's words, which hold their values now, and placed
// there as on the objects.
template <int axis>
struct ListSource {
    const ListChild* children;  // those taking part
    ListSizes* sizes;
    std::uint32_t* words;
    SolvedAxis* solved;
    size_t from;  // the first child whose inputs may have changed since the last solve

    const ListChild& Child(size_t i) const { return children[i]; }
    // As SizesOf reads a child without a group of its own.
    void Read(const ListChild& c, ListSizes& s) const {
        const std::uint32_t* e = c.parts.element ? words + c.elementAt : nullptr;
        const float min = e ? FloatAt(e + 1 + axis) : -1, preferred = e ? FloatAt(e + 3 + axis) : -1,
                    flexible = e ? FloatAt(e + 5 + axis) : -1;
        s.min = min >= 0 ? min : 0;
        s.fromGraphic = false;
        if (preferred >= 0) {
            s.preferred = std::max(s.min, preferred);
        } else if (!c.parts.graphic) {
            s.preferred = std::max(s.min, 0.f);
        } else {
            s.fromGraphic = true;
            s.preferred =
                c.parts.severalGraphics
                    ? std::max(s.min, GraphicPreferred(c.rect->gameObject(), axis))
                    : std::max(s.min, std::max(0.f, axis == 0 ? c.parts.graphic->preferredWidth() : c.parts.graphic->preferredHeight()));
        }
        s.flexible = flexible >= 0 ? flexible : 0;
    }
    void Sizes(size_t i, bool placing, float& min, float& preferred, float& flexible) const {
        ListSizes& s = sizes[i];
        if (!placing || s.fromGraphic) Read(Child(i), s);
        min = s.min, preferred = s.preferred, flexible = s.flexible;
    }
    float Size(size_t i) const { return Axis(Child(i).rect->rect().size(), axis); }
    void Place(size_t i, float pos, float size) const {
        const ListChild& c = Child(i);
        std::uint32_t* f = words + c.rectAt;
        const float anchor = PlacedAnchor(axis);
        const float position = PlacedPosition(axis, pos, size, FloatAt(f + 8 + axis));
        // Compared as floats, as on the object.
        if (FloatAt(f + axis) == anchor && FloatAt(f + 2 + axis) == anchor && FloatAt(f + 6 + axis) == size &&
            FloatAt(f + 4 + axis) == position)
            return;
        RectTransform* rt = c.rect;
        SetAxis(rt->anchorMin, axis, anchor);
        SetAxis(rt->anchorMax, axis, anchor);
        SetAxis(rt->sizeDelta, axis, size);
        SetAxis(rt->anchoredPosition, axis, position);
        rt->hasChanged = true;
        f[axis] = f[2 + axis] = Bits(anchor);
        f[6 + axis] = Bits(size);
        f[4 + axis] = Bits(position);
    }
    void Shift(size_t i, float pos) const { Place(i, pos, Size(i)); }

    // Sizing resumes at `from` with the running totals the last solve had there.
    size_t CalcFrom(float totals[3]) const {
        if (from) std::copy_n(solved->totalsBefore[from].data(), 3, totals);
        return from;
    }
    void CalcAt(size_t i, float min, float preferred, float flexible) const { solved->totalsBefore[i] = {min, preferred, flexible}; }
    // Placing along the stack (in order) resumes at `from` when the stretch factors and start are
    // bit for bit the last solve's: every child before it would go where it is.
    size_t PlaceFrom(bool resumable, float lerp, float multiplier, float& pos) const {
        const std::array<std::uint32_t, 3> with{Bits(lerp), Bits(multiplier), Bits(pos)};
        const bool same = solved->placed && solved->placedWith == with;
        solved->placedWith = with;
        solved->placed = resumable;
        if (!same || !resumable || !from) return 0;
        pos = solved->posBefore[from];
        return from;
    }
    void PlaceAt(size_t k, float pos) const { solved->posBefore[k] = pos; }
};

// Lays out a list root on `axes` from its record (whose words were just brought up to date);
// the words of the children follow what it places. Each axis reads only inputs of its own (and
// the group's and fitter's settings, which count for both), so an axis whose inputs all hold
// still would place every child where it is.
template <int axis>
void SolveListAxis(Recorded& r, std::uint32_t firstChanged) {
    HorizontalOrVerticalLayoutGroup& g = *r.listGroup;
    SolvedAxis& s = r.solved[axis];
    const size_t n = r.listTaking.size();
    // Sizes read from a child's rectangle or its content may move without its inputs moving.
    const bool controlled = axis == 0 ? g.childControlWidth : g.childControlHeight;
    size_t from = 0;
    if (s.valid && controlled && !r.listHasGraphics) from = firstChanged >= r.listChildren.size() ? n : r.takingBefore[firstChanged];
    if (!s.valid) {
        s.sizes.resize(n);
        s.totalsBefore.resize(n + 1);
        s.posBefore.resize(n + 1);
        s.placed = false;
    }
    ListSource<axis> source{r.listTaking.data(), s.sizes.data(), r.words.data(), &s, from};
    LayoutSolve::Calc<axis>(g, r.listVertical, r.listTaking.size(), source);
    if (r.listFitter) {
        if (axis == 0)
            r.listFitter->SetLayoutHorizontal();
        else
            r.listFitter->SetLayoutVertical();
    }
    LayoutSolve::Place<axis>(g, r.listVertical, r.listTaking.size(), source);
    s.valid = controlled && !r.listHasGraphics;
}

void SolveList(Recorded& r, unsigned axes) {
    if (r.takingStale) {
        r.listTaking.clear();
        r.takingBefore.clear();
        r.listHasGraphics = false;
        for (const ListChild& c : r.listChildren) {
            r.takingBefore.push_back(static_cast<std::uint32_t>(r.listTaking.size()));
            if (c.parts.element && r.words[c.elementAt] != 0) continue;
            r.listTaking.push_back(c);
            if (c.parts.graphic) r.listHasGraphics = true;
        }
        r.takingBefore.push_back(static_cast<std::uint32_t>(r.listTaking.size()));
        r.takingStale = false;
        r.solved[0].valid = r.solved[1].valid = false;
    }
    // Heights none of whose inputs changed are where the last layout left them; widths laid out
    // again may change content heights (wrapped text), so heights follow them, from the start.
    if (axes & 1u) {
        SolveListAxis<0>(r, r.firstChanged[0]);
        axes |= 2u;
        r.firstChanged[1] = 0;
    }
    if (axes & 2u) SolveListAxis<1>(r, r.firstChanged[1]);
}

// After the list solver: the root's words and the content sizes (the children's are in place).
void RefreshList(const RectTransform* root, Recorded& r) {
    std::uint32_t* base = r.words.data();
    Put(base, RootWords(root));
    Put(base + r.rects.front().at, RectWords(root));
    for (const auto& w : r.graphics) Put(base + w.at, GraphicWords(w.object));
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    Recorded* record = Records().Find(root);
    Walk& w = CurrentWalk();
    if (record && record->structure == StructureVersion::Current()) {
        // The same objects and components as at the record: their values decide.
        Inputs inputs = ReadAgain(root, *record, w.settings);
        if (!inputs.stale && !inputs.changed) {
            ++counts.unchanged;
            std::erase_if(Pending(), [root](const Ptr<RectTransform>& p) { return !p || p.get() == root; });
            return;
        }
        if (!inputs.stale) {
            if (record->listGroup) {
                SolveList(*record, inputs.changed);
                RefreshList(root, *record);
                ++counts.listSolved;
            } else {
                rebuildSession = ++rebuildSessions == 0 ? ++rebuildSessions : rebuildSessions;
                RunControllers(record->controllers);
                rebuildSession = 0;
                Refresh(root, *record);
            }
            ++counts.rebuilt;
            Rebuild(root);
            return;
        }
    }
    const std::uint64_t structure = StructureVersion::Current();
    Take(root, w, record);
    const size_t size = w.Size();
    if (record && record->size == size && std::memcmp(record->words.data(), w.words.data(), size * sizeof(std::uint32_t)) == 0) {
        // Only the structure's count moved (elsewhere): the record takes this walk's lists.
        TakeLists(root, *record, w, structure);
        ++counts.unchanged;
        std::erase_if(Pending(), [root](const Ptr<RectTransform>& p) { return !p || p.get() == root; });
        return;
    }
    // The controllers found by the walk are all live until the rebuild's handlers run.
    rebuildSession = ++rebuildSessions == 0 ? ++rebuildSessions : rebuildSessions;
    RunControllers(w.controllers);
    rebuildSession = 0;
    if (!record) record = &Records().Add(root);
    // The record takes the walk's words and lists; the walk keeps the old buffers for the next call.
    record->words.swap(w.words);
    record->size = size;
    TakeLists(root, *record, w, structure);
    Refresh(root, *record);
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
