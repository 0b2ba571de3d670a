#pragma once
// Automatic layout. Layout elements report minimum, preferred and flexible sizes (LayoutElement
// overrides, layout groups from their children, images and labels from their content); layout
// controllers place and size children (horizontal, vertical and grid groups) or their own
// rectangle (ContentSizeFitter). A rebuild runs widths first (sizes bottom-up, then placement
// top-down), then heights, so heights may depend on widths.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/core/RunState.h"
#include "engine/core/Transform.h"

namespace kesh {

class Graphic;

struct RectOffset : Record {
    KESH_OBJECT(RectOffset, Record)
public:
    RectOffset() = default;
    RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Overrides the sizes a layout group reads from its object; negative values leave them alone.
class LayoutElement : public MonoBehaviour {
    KESH_OBJECT(LayoutElement, MonoBehaviour)
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    void OnEnable() override;
    void OnDisable() override;
};

class LayoutGroup : public MonoBehaviour {
    KESH_OBJECT(LayoutGroup, MonoBehaviour)
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    // Active RectTransform children that take part in layout.
    std::vector<RectTransform*> rectChildren() const;

    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    float minWidth() const { return totalMin[0]; }
    float preferredWidth() const { return totalPreferred[0]; }
    float flexibleWidth() const { return totalFlexible[0]; }
    float minHeight() const { return totalMin[1]; }
    float preferredHeight() const { return totalPreferred[1]; }
    float flexibleHeight() const { return totalFlexible[1]; }
    float TotalMin(int axis) const { return totalMin[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible[axis]; }

    void SetDirty();
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    friend struct EngineAccess;
    friend struct LayoutSolve;
    friend void AppendLayoutSettings(const LayoutGroup& group, std::vector<std::uintptr_t>& out);
    // Children or own size changed since the last rebuild.
    bool Internal_ChangedSinceRebuild();

public:
protected:
    // Its own settings for the change signature (padding, alignment, spacing...): a change
    // rebuilds its layout.
    virtual void AppendSettings(std::vector<std::uintptr_t>& out) const;
    static void PushFloat(std::vector<std::uintptr_t>& out, float f);
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Offset of content `requiredSpaceWithoutPadding` long on `axis`, from the padding and alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // The same within `available` (the rectangle's size on `axis`, read once by the caller).
    float StartOffsetIn(int axis, float requiredSpaceWithoutPadding, float available) const;
    // Places a child from the parent's left (axis 0) or top (axis 1) edge.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

    // rectChildren() into a buffer kept across calls (valid until the next call; during a rebuild,
    // found once and kept until the rebuild ends).
    const std::vector<RectTransform*>& LayoutChildren() const;
    // GetMinSize, GetPreferredSize and GetFlexibleSize of LayoutChildren()[index]; during a rebuild
    // its size parts are found once, and the sizes are read once per axis.
    void ChildSizes(size_t index, int axis, float& min, float& preferred, float& flexible) const;

private:
    // Where a layout child's sizes come from, found with the child list during a rebuild.
    struct ChildParts {
        LayoutElement* element = nullptr;
        LayoutGroup* group = nullptr;
        Graphic* graphic = nullptr;  // the first enabled one
        bool severalGraphics = false;
        float min = 0, preferred = 0, flexible = 0;  // on sizesAxis
        bool preferredFromGraphic = false;           // content sizes are read again on each use
    };
    float totalMin[2] = {}, totalPreferred[2] = {}, totalFlexible[2] = {};
    std::vector<std::uintptr_t> signature, scratch;
    mutable std::vector<RectTransform*> childBuffer;
    mutable std::vector<ChildParts> childParts;
    mutable std::uint32_t childSession = 0;  // the rebuild childBuffer was found for (0: none)
    mutable std::uint32_t sizesSession = 0;  // the rebuild and axis childParts' sizes were read for
    mutable int sizesAxis = -1;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    KESH_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float spacing = 0;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool childControlWidth = true, childControlHeight = true;
    bool reverseArrangement = false;

protected:
    void AppendSettings(std::vector<std::uintptr_t>& out) const override;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct OwnChildren;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    KESH_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    KESH_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
    KESH_OBJECT(GridLayoutGroup, LayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    void AppendSettings(std::vector<std::uintptr_t>& out) const override;

private:
    void SetCellsAlongAxis(int axis);
};

// Sizes its own rectangle to the minimum or preferred size of its content.
class ContentSizeFitter : public MonoBehaviour {
    KESH_OBJECT(ContentSizeFitter, MonoBehaviour)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() { Fit(0); }
    void SetLayoutVertical() { Fit(1); }
    void OnEnable() override;

private:
    void Fit(int axis);
};

// The sizes a layout reads from an object: LayoutElement first, then a layout group, then its graphic.
class LayoutUtility {
public:
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
    static float GetMinWidth(RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(RectTransform* r) { return GetPreferredSize(r, 1); }
};

class LayoutRebuilder {
public:
    // Queues the layout around `rect` (from the topmost controlling parent) for the next pass.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the layout under `layoutRoot` at once, unless nothing the layout reads (objects,
    // their active state and order, rect fields, element, group and fitter settings, graphics'
    // preferred sizes) changed since its last rebuild: then every rectangle is already in place.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Rebuilds of a layout root run, and those found unchanged and skipped (all roots); of the
    // rebuilt, those laid out by the list solver (one horizontal or vertical group on the root,
    // its fitter, children without controllers of their own) from the root's record.
    struct Counts {
        std::uint64_t rebuilt = 0, unchanged = 0, listSolved = 0;
    };
    static Counts RebuildCounts();
    // Runs every queued rebuild, and those of groups whose children changed (each frame).
    static void RebuildPending();
    struct RunData {
        Event<void(RectTransform*)> onLayoutRebuilt;
    };
    // Raised after each rebuilt layout root.
    static Event<void(RectTransform*)>& onLayoutRebuilt() { return Run().onLayoutRebuilt; }

private:
    static RunData& Run() { return RunState::Get<RunData>(); }
    friend struct EngineAccess;
    static void Internal_Clear();
    static void Rebuild(RectTransform* root);
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                "LowerCenter", "LowerRight")
KESH_ENUM_NAMES(kesh::GridLayoutGroup::Corner, "UpperLeft", "UpperRight", "LowerLeft", "LowerRight")
KESH_ENUM_NAMES(kesh::GridLayoutGroup::Axis, "Horizontal", "Vertical")
KESH_ENUM_NAMES(kesh::GridLayoutGroup::Constraint, "Flexible", "FixedColumnCount", "FixedRowCount")
KESH_ENUM_NAMES(kesh::ContentSizeFitter::FitMode, "Unconstrained", "MinSize", "PreferredSize")
