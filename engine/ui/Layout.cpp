/*
 * Measures rectangles for layout, places the children of layout groups and decides which parts of
 * the hierarchy need a rebuild. Sizes come from a LayoutElement, a child group's totals or
 * graphics; a group adds up its children's sizes and later writes the children's anchors, sizes
 * and positions. Two shared lists drive this: roots waiting for a rebuild, and enabled groups that
 * RebuildPending polls for changes. Caches kept by a group are valid for one numbered rebuild
 * session. Width must be settled before height, since a flexible grid counts its rows from its
 * width.
 */
#include "engine/ui/Layout.h"
#include "engine/core/EngineAccess.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutParts.h"

namespace kesh {
namespace layout {

// Roots waiting for RebuildPending, each listed once. A pointer here can become null while it
// waits, so readers test it before use.
std::vector<Ptr<RectTransform>>& Pending() {
    static std::vector<Ptr<RectTransform>> list;
    return list;
}
// The groups RebuildPending polls: SetDirty adds a group once and OnDisable takes it out.
std::vector<Ptr<LayoutGroup>>& Groups() {
    static std::vector<Ptr<LayoutGroup>> list;
    return list;
}

}  // namespace layout
using namespace layout;

// ---- elements -----------------------------------------------------------------------------

void LayoutElement::OnEnable() {
    if (IsRect(transform())) LayoutRebuilder::MarkLayoutForRebuild(static_cast<RectTransform*>(transform()));
}
// Switching the element off changes what the parent group measures just as switching it on does,
// so the same mark is needed.
void LayoutElement::OnDisable() { OnEnable(); }

namespace {
// A setting of zero or more on the element wins, and a negative one means "not set". With minWidth
// -1 and a group total of 120 the result is 120; with minWidth 0 it is 0. Graphics give no
// minimum.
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

// Sources are tried in the order element, group, graphic, and the result is never below `min`: a
// preferredWidth of 30 with a minimum of 50 gives 50. A graphic that answers -1 (no preference)
// counts as 0.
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

// Follows the order of MinOf; a graphic alone never makes an object flexible.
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

// Zero means "no rebuild", so the counter steps over it when it wraps: after 4294967295 comes 1. A
// new number makes every group's cache from earlier sessions stale without visiting the groups.
void layout::BeginRebuildSession() { rebuildSession = ++rebuildSessions == 0 ? ++rebuildSessions : rebuildSessions; }
// With the number back at 0, groups read their children afresh on each call.
void layout::EndRebuildSession() { rebuildSession = 0; }

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    if (!rect) return 0;
    return MinOf(PartsOf(rect->gameObject()), axis);
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    if (!rect) return 0;
    const GameObject* go = rect->gameObject();
    SizeParts p = PartsOf(go);
    // The minimum is worked out first because the preferred size is raised to it.
    return PreferredOf(go, p, axis, MinOf(p, axis));
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    if (!rect) return 0;
    return FlexibleOf(PartsOf(rect->gameObject()), axis);
}

// ---- LayoutGroup ----------------------------------------------------------------------------

RectTransform* LayoutGroup::rectTransform() const { return IsRect(transform()) ? static_cast<RectTransform*>(transform()) : nullptr; }

// Returns a copy, which stays as it is when the group refills its buffer.
std::vector<RectTransform*> LayoutGroup::rectChildren() const { return LayoutChildren(); }

// Collects the active rectangle children that do not ask to be ignored, in hierarchy order. Within
// a session the first call's list is kept, so a child added or switched off during the rebuild is
// not noticed until a later one. Outside a session each call refills the same buffer, which
// changes the list behind a reference handed out earlier.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    if (rebuildSession && childSession == rebuildSession) return childBuffer;
    childBuffer.clear();
    childParts.clear();
    childSession = rebuildSession;
    // The measured sizes belong to the old list, so they are dropped with it.
    sizesSession = 0;
    for (Transform* t : transform()->Children()) {
        if (!IsRect(t) || !t->gameObject()->activeInHierarchy()) continue;
        SizeParts p = PartsOf(t->gameObject());
        if (p.element && p.element->ignoreLayout) continue;
        childBuffer.push_back(static_cast<RectTransform*>(t));
        // childParts runs parallel to childBuffer: entry i of both is the same child, which
        // ChildSizes relies on.
        ChildParts& c = childParts.emplace_back();
        c.element = p.element, c.group = p.group, c.graphic = p.graphic, c.severalGraphics = p.severalGraphics;
    }
    return childBuffer;
}

// `index` counts in LayoutChildren() and must be below its size. In a session the first call for
// an axis measures all children and later calls read the stored values, so passes over ten
// children measure each one once, apart from content-sized graphics.
void LayoutGroup::ChildSizes(size_t index, int axis, float& min, float& preferred, float& flexible) const {
    if (!rebuildSession || childSession != rebuildSession) {
        SizesOf(LayoutChildren()[index], axis, min, preferred, flexible);
        return;
    }
    // Sizes are held for one axis at a time; asking for the other axis measures again and
    // overwrites them.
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
    // Marks first, then registers; a group on an object without a rectangle is still registered
    // but marks nothing.
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
    if (std::none_of(Groups().begin(), Groups().end(), [this](const Ptr<LayoutGroup>& p) { return p.get() == this; }))
        Groups().emplace_back(this);
}

void LayoutGroup::OnDisable() {
    // Also sweeps out entries whose group no longer exists.
    std::erase_if(Groups(), [this](const Ptr<LayoutGroup>& p) { return !p || p.get() == this; });
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::PushFloat(std::vector<std::uintptr_t>& out, float f) {
    std::uint32_t bits;
    // Compares floats by their bits: an unchanged NaN equals itself, where comparing by value
    // would report a change at every poll. The price is that 0 and -0 count as different.
    std::memcpy(&bits, &f, sizeof bits);
    out.push_back(bits);
}

// Values are compared by position, so the order must be the same at every call. A setting that
// affects layout but is not added here can be changed in place without the poll noticing.
void LayoutGroup::AppendSettings(std::vector<std::uintptr_t>& out) const {
    for (int v : {padding.left, padding.right, padding.top, padding.bottom}) out.push_back(static_cast<std::uintptr_t>(v));
    out.push_back(static_cast<std::uintptr_t>(childAlignment));
}

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<std::uintptr_t>& out) const {
    // The base part goes first, so padding and alignment hold the same places for every kind of
    // group.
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

// Writes all that the layout depends on into one list and compares it with the last one. For a
// horizontal or vertical group with three children that is 11 settings, 2 values for its own size
// and 7 per child (its address and three sizes on two axes): 34 entries. A true answer also stores
// the new list, so asking twice with nothing altered in between gives false the second time.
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
        // The address stands for the child's identity, so swapping two children of equal size
        // still counts as a change.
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
    // Swapping hands the old list's storage to `scratch`, so later polls can reuse it.
    signature.swap(now);
    return true;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    // Reads the group's own rectangle, so the object must have a RectTransform.
    return StartOffsetIn(axis, requiredSpaceWithoutPadding, Axis(rectTransform()->rect().size(), axis));
}

float LayoutGroup::StartOffsetIn(int axis, float requiredSpaceWithoutPadding, float available) const {
    return StartOffset(padding, childAlignment, axis, requiredSpaceWithoutPadding, available);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // Values already in place are left alone, so a layout that moves nothing marks nothing changed.
    const float anchor = PlacedAnchor(axis);
    const float position = PlacedPosition(axis, pos, size, Axis(child->pivot, axis));
    // Exact float comparison is enough here: the same inputs lead to the same values, and a
    // mismatch costs only a repeated write.
    if (Axis(child->anchorMin, axis) == anchor && Axis(child->anchorMax, axis) == anchor && Axis(child->sizeDelta, axis) == size &&
        Axis(child->anchoredPosition, axis) == position)
        return;
    // Both anchors get one value, which removes any stretching with the parent, so sizeDelta is
    // then the size itself: 80 makes the child 80 units long on this axis.
    SetAxis(child->anchorMin, axis, anchor);
    SetAxis(child->anchorMax, axis, anchor);
    SetAxis(child->sizeDelta, axis, size);
    SetAxis(child->anchoredPosition, axis, position);
    child->hasChanged = true;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    // Keeps the child's present size. It is read from the rectangle before the anchors move,
    // because sizeDelta alone is not the size of a stretched child.
    SetChildAlongAxis(child, axis, pos, Axis(child->rect().size(), axis));
}

// ---- horizontal and vertical ------------------------------------------------------------------
// (their arithmetic, LayoutSolve, is shared with the layout cache's list solver: LayoutParts.h)

// The group's own children, as LayoutChildren() finds them.
struct HorizontalOrVerticalLayoutGroup::OwnChildren {
    // Holds references to the group and its child list, so an instance must not outlive the call
    // that makes it.
    const HorizontalOrVerticalLayoutGroup& g;
    const std::vector<RectTransform*>& children;
    int axis;
    // Goes through ChildSizes, so the size and placing passes of a session share one measurement.
    void Sizes(size_t i, bool, float& min, float& preferred, float& flexible) const { g.ChildSizes(i, axis, min, preferred, flexible); }
    float Size(size_t i) const { return Axis(children[i]->rect().size(), axis); }
    void Place(size_t i, float pos, float size) const { SetChildAlongAxis(children[i], axis, pos, size); }
    void Shift(size_t i, float pos) const { SetChildAlongAxis(children[i], axis, pos); }
    // This source has no saved results to resume from: the two From calls return 0 and the two At
    // calls record nothing.
    size_t CalcFrom(float*) const { return 0; }
    void CalcAt(size_t, float, float, float) const {}
    size_t PlaceFrom(bool, float, float, float&) const { return 0; }
    void PlaceAt(size_t, float) const {}
};

// `axis` is the dimension being solved and `isVertical` the direction the group stacks in. Axis 0
// with isVertical true is therefore the width of a column, where children lie across the stacking
// direction.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    OwnChildren source{*this, LayoutChildren(), axis};
    if (axis == 0)
        LayoutSolve::Calc<0>(*this, isVertical, source.children.size(), source);
    else
        LayoutSolve::Calc<1>(*this, isVertical, source.children.size(), source);
}

// Belongs after CalcAlongAxis for the same axis, since placing shares out space by the totals of
// the size pass.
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
        // Ten children in 3 rows give 3.333 - 0.001, rounded up to 4 columns; nine give 2.999,
        // rounded up to 3. The small subtraction keeps a rounding error just above a whole number
        // from adding a column.
        minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(count) / std::max(1, constraintCount) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a block close to square: ten children have a root of 3.16, so 4 columns. The
        // minimum stays at one column, as cells can wrap.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // Each column brings its spacing, and the one after the last column is taken off again. With
    // padding 20, cells of 100, spacing 10 and 4 columns the width is 20 + 440 - 10 = 450.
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
        // Uses the width as placed by now, so the parent's horizontal pass must come first; with
        // an old width the row count would be wrong.
        float width = rectTransform()->rect().width;
        // Adding one spacing makes up for the last column having none: a width of 450 with padding
        // 20, cells of 100 and spacing 10 gives 440 / 110 = 4 columns. The 0.001 keeps an exact
        // fit from rounding down to 3.
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / cellCountX));
    }
    float h = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    // Minimum and preferred height are equal: once the rows are counted, the grid asks for exactly
    // their height.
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
    // This pass writes positions on both axes, because a cell's column and row depend on both
    // counts, and these may need the final width and height.
    Rect r = rectTransform()->rect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        // Whole-number division rounded up: ten children in 4 columns give 2 full rows and one
        // more for the remaining 2.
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
    // Splits the corner into two flags: the remainder flips columns and the quotient flips rows,
    // so value 3 flips both.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    // Must come before the clamps below, whose upper bound would be 0 with a lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0) return;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so alignment works on the visible block: two children in a
        // grid with room for 4 columns are aligned as a block 2 wide.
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
        // With 4 cells to a row, child 6 lands in column 2, row 1. Flipped from the right in a
        // block 4 wide, its column becomes 4 - 1 - 2 = 1.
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

// Sizes the object from its own contents, so a group on the same object needs its totals for this
// axis first. An unconstrained axis is left untouched.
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
    // Climbs while the parent has an active group, since a child's size can change each of those.
    // For a label in a row in a column on a plain panel, the column becomes the root; the first
    // parent without a group ends the climb, even if a group sits higher up.
    RectTransform* root = rect;
    for (Transform* p = rect->parent(); p; p = p->parent()) {
        if (!IsRect(p) || !ActiveGroup(p->gameObject())) break;
        root = static_cast<RectTransform*>(p);
    }
    for (auto& p : Pending())
        if (p.get() == root) return;
    Pending().emplace_back(root);
}

// ForceRebuildLayoutImmediate, its records and Internal_Clear: LayoutCache.cpp.

void LayoutRebuilder::Rebuild(RectTransform* root) {
    // Taken off the list before the listeners run, so a listener that marks the same root again is
    // not undone.
    std::erase_if(Pending(), [root](const Ptr<RectTransform>& p) { return !p || p.get() == root; });
    onLayoutRebuilt().Invoke(root);
}

void LayoutRebuilder::RebuildPending() {
    std::erase_if(Groups(), [](const Ptr<LayoutGroup>& p) { return !p; });
    // Works on a copy: rebuild listeners may enable or disable groups, which edits Groups() while
    // the loops here run.
    auto groups = Groups();
    for (auto& g : groups)
        if (g && g->isActiveAndEnabled() && EngineAccess::ChangedSinceRebuild(g)) MarkLayoutForRebuild(g->rectTransform());
    // The list is moved out first, so roots marked during the rebuilds gather in Pending() for the
    // next call and do not disturb this loop.
    auto pending = std::move(Pending());
    Pending().clear();
    for (auto& root : pending) {
        // Inactive roots are dropped, not kept for later; layout components mark their rectangle
        // again when enabled.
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

}  // namespace kesh

KESH_TYPE(kesh::RectOffset) { KESH_FIELDS(kesh::RectOffset, left, right, top, bottom); }
KESH_TYPE(kesh::LayoutElement) {
    KESH_FIELDS(kesh::LayoutElement, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight);
}
KESH_TYPE(kesh::LayoutGroup) { KESH_FIELDS(kesh::LayoutGroup, padding, childAlignment); }
// These six fields are the ones AppendSettings compares; a new layout setting belongs in both
// places.
KESH_TYPE(kesh::HorizontalOrVerticalLayoutGroup) {
    KESH_FIELDS(kesh::HorizontalOrVerticalLayoutGroup, spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth,
                childControlHeight, reverseArrangement);
}
// Adds no fields: the settings of a row or column are those registered for its base types above.
KESH_TYPE(kesh::HorizontalLayoutGroup) {}
KESH_TYPE(kesh::VerticalLayoutGroup) {}
KESH_TYPE(kesh::GridLayoutGroup) {
    KESH_FIELDS(kesh::GridLayoutGroup, startCorner, startAxis, cellSize, spacing, constraint, constraintCount);
}
KESH_TYPE(kesh::ContentSizeFitter) { KESH_FIELDS(kesh::ContentSizeFitter, horizontalFit, verticalFit); }
