#pragma once
// Inside the layout: what the groups' own rebuild (Layout.cpp) and the layout cache
// (LayoutCache.cpp) share: the axis helpers, what each component is to the layout, the sizes an
// object reads from, the arithmetic of horizontal and vertical groups, and the rebuilder's lists.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeClassCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace kesh {
namespace layout {

// Roots marked for a rebuild, and the groups that watch their own inputs.
std::vector<Ptr<RectTransform>>& Pending();
std::vector<Ptr<LayoutGroup>>& Groups();
// Around the controllers' run of one rebuild: caches kept by groups for one rebuild carry its number.
void BeginRebuildSession();
void EndRebuildSession();

inline float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
// A child placed by a group is anchored to the parent's left edge (x) or top edge (y); its
// anchored position for a place `pos` from that edge and a `size`.
inline float PlacedAnchor(int axis) { return axis == 0 ? 0.f : 1.f; }
inline float PlacedPosition(int axis, float pos, float size, float pivot) { return axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot); }

// What a component is to the layout, by its registered type (the type chain is walked once per
// type, not per component, and no cast crosses the class graph).
enum class Part : unsigned char { Element, Group, Fitter, Graphic, Other };

inline Part Classify(const TypeInfo& type) {
    if (type.IsA(LayoutElement::StaticType())) return Part::Element;
    if (type.IsA(LayoutGroup::StaticType())) return Part::Group;
    if (type.IsA(ContentSizeFitter::StaticType())) return Part::Fitter;
    if (type.IsA(Graphic::StaticType())) return Part::Graphic;
    return Part::Other;
}

inline Part PartOf(const Component* c) {
    // An object's own transform is never a layout part (and is most of what a walk meets).
    if (c == c->gameObject()->transform()) return Part::Other;
    return ClassOfType<Part, Classify>(c->GetType());
}

inline bool IsRect(const Transform* t) { return t->isRectTransform(); }

inline LayoutGroup* ActiveGroup(const GameObject* go) {
    for (const auto& c : go->Components())
        if (PartOf(c.get()) == Part::Group && static_cast<LayoutGroup*>(c.get())->enabled()) return static_cast<LayoutGroup*>(c.get());
    return nullptr;
}
inline float GraphicPreferred(const GameObject* go, int axis) {
    float best = 0;
    for (const auto& c : go->Components()) {
        if (PartOf(c.get()) != Part::Graphic) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!g->enabled()) continue;
        best = std::max(best, axis == 0 ? g->preferredWidth() : g->preferredHeight());
    }
    return best;
}

// The element and group a layout reads sizes from, found in one pass over the components.
struct SizeParts {
    LayoutElement* element = nullptr;  // enabled, as ActiveElement finds it
    LayoutGroup* group = nullptr;      // the first enabled one
    Graphic* graphic = nullptr;        // the first enabled one
    bool severalGraphics = false;
};

inline SizeParts PartsOf(const GameObject* go) {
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

// StartOffsetIn's arithmetic, for the solver's loops.
inline float StartOffset(const RectOffset& padding, TextAnchor childAlignment, int axis, float requiredSpaceWithoutPadding, float available) {
    float requiredSpace = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float surplus = available - requiredSpace;
    int a = static_cast<int>(childAlignment);
    float alignment = axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

}  // namespace layout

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
        const float size = layout::Axis(g.rectTransform()->rect().size(), axis);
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
                float startOffset = layout::StartOffset(padding, alignment, axis, requiredSpace, size);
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
                pos = layout::StartOffset(padding, alignment, axis, totalPreferred - a.padding, size);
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

}  // namespace kesh
