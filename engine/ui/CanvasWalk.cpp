/*
 * Walks a canvas's hierarchy in draw order and turns its graphics into draw items or raycast
 * targets, carrying clip rectangles, group alpha, raycast blocking and filters down from parent to
 * child. WalkCanvas and WalkCanvasAt return items; RaycastTargets records a walk together with the
 * values it was built from, so that later raycasts can reuse the list while Unchanged holds.
 * GraphicRaycaster::Raycast calls Update first, then Candidates for a coarse test on bounds, then
 * runs the exact tests on what is left. Index i means the same target in targets and bounds, so
 * both must be filled together.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/EngineAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/TypeClassCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace kesh {

Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give an empty one instead of a negative size: x ranges 0..10 and
    // 20..30 give x0 20 and x1 10, which becomes 20..20.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Rect TransformedBounds(const Matrix4x4& m, const Rect& local) {
    // The matrix is indexed column first, so m[3] holds the translation and these two entries are
    // the ones that mix x and y.
    if (m.IsAffine() && m.m[0][1] == 0 && m.m[1][0] == 0) {
        // No rotation or skew: two opposite corners give the bounds.
        float ax = m.m[0][0] * local.xMin() + m.m[3][0], bx = m.m[0][0] * local.xMax() + m.m[3][0];
        float ay = m.m[1][1] * local.yMin() + m.m[3][1], by = m.m[1][1] * local.yMax() + m.m[3][1];
        // A negative scale swaps the corners, hence the min and max: x 0..10 with scale -1 and
        // offset 5 gives ax 5 and bx -5, so the range is -5..5.
        return Rect::MinMax(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by));
    }
    // Under rotation or skew any of the four corners can be the outermost one, so all are
    // transformed.
    const Vector3 corners[4] = {
        {local.xMin(), local.yMin(), 0}, {local.xMin(), local.yMax(), 0}, {local.xMax(), local.yMax(), 0}, {local.xMax(), local.yMin(), 0}};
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

// Callers rely on this test before they static_cast a Transform to RectTransform.
bool IsRect(const Transform* t) { return t->isRectTransform(); }

// Closed on all four sides: a point exactly on the right or top edge still counts as inside.
bool ContainsClosed(const Rect& r, Vector2 p) { return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax(); }

// What a node hands to its subtree. It is passed by value, so a change made for one branch does
// not reach its siblings. clipRect has a meaning only while clip is true.
struct WalkState {
    bool clip = false;
    Rect clipRect;
    float alpha = 1;
    bool blocksRaycasts = true;
};

// What one object carries that the walk cares about, found in one pass over its components.
// Graphics and filters go straight to the walk's lists; `graphicsFrom` marks where this node's begin.
struct NodeParts {
    Canvas* canvas = nullptr;
    bool hasRaycaster = false;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    // Holds the first four enabled groups of an object; Collect passes over further ones.
    CanvasGroup* groups[4] = {};
    int groupCount = 0;
};

// What a component is to the walk, by its registered type: the registry's type chain is walked
// once per type, not per component, and no cast crosses the class graph for the known kinds.
enum class Kind : unsigned char { Skip, Graphic, Canvas, Raycaster, Group, Mask, RectMask, Other };
struct KindOfType {
    Kind kind = Kind::Other;
    // Tells Collect that the component may be cast to Behaviour and has an enabled flag to read.
    bool behaviour = false;
};

// The first match wins. A type that matches none of the tests stays Other, the one kind that
// Collect tries as a raycast filter.
KindOfType Classify(const TypeInfo& type) {
    static const TypeInfo& transformType = Transform::StaticType();
    static const TypeInfo& behaviourType = Behaviour::StaticType();
    Kind kind = Kind::Other;
    if (type.IsA(transformType))
        kind = Kind::Skip;
    else if (type.IsA(Graphic::StaticType()))
        kind = Kind::Graphic;
    else if (type.IsA(Canvas::StaticType()))
        kind = Kind::Canvas;
    else if (type.IsA(GraphicRaycaster::StaticType()))
        kind = Kind::Raycaster;
    else if (type.IsA(CanvasGroup::StaticType()))
        kind = Kind::Group;
    else if (type.IsA(Mask::StaticType()))
        kind = Kind::Mask;
    else if (type.IsA(RectMask2D::StaticType()))
        kind = Kind::RectMask;
    return {kind, type.IsA(behaviourType)};
}

const KindOfType& KindOf(const TypeInfo& type) { return ClassOfType<KindOfType, Classify>(type); }

// Sorts the enabled components of one object into parts and the two lists, skipping those about to
// be destroyed. The lists are appended to, not cleared, so a caller that wants to undo this must
// remember their sizes first. Pass null for graphics where just the filters and parts matter, as
// for the objects above the canvas. If several canvases, masks or rect masks sit on one object,
// the last one is kept.
void Collect(const GameObject* go, NodeParts& parts, std::vector<Graphic*>* graphics, std::vector<const ICanvasRaycastFilter*>& filters) {
    const Component* own = go->transform();
    for (const auto& c : go->Components()) {
        Component* comp = c.get();
        if (comp == own) continue;
        const KindOfType& k = KindOf(comp->GetType());
        if (k.kind == Kind::Skip || comp->IsDestroyPending()) continue;
        if (k.behaviour && !static_cast<Behaviour*>(comp)->enabled()) continue;
        switch (k.kind) {
            case Kind::Graphic:
                if (graphics) graphics->push_back(static_cast<Graphic*>(comp));
                break;
            case Kind::Canvas:
                parts.canvas = static_cast<Canvas*>(comp);
                break;
            case Kind::Raycaster:
                parts.hasRaycaster = true;
                break;
            case Kind::Group:
                if (parts.groupCount < 4) parts.groups[parts.groupCount++] = static_cast<CanvasGroup*>(comp);
                break;
            case Kind::Mask:
                parts.mask = static_cast<Mask*>(comp);
                break;
            case Kind::RectMask:
                parts.rectMask = static_cast<RectMask2D*>(comp);
                break;
            default:
                if (auto* f = dynamic_cast<const ICanvasRaycastFilter*>(comp)) filters.push_back(f);
                break;
        }
    }
}

// A walk for the raycast targets: instead of items it makes the targets, and it keeps every
// transform it placed something from and the groups and rect masks it read.
struct Recording {
    // These three refer to the RaycastTargets' own vectors, so the walk fills them in place; the
    // three lists below belong to the recording and are turned into watched values by Build.
    std::vector<RaycastTargets::Target>& targets;
    std::vector<Rect>& bounds;
    // The targets' filter lists one after another; a target with its predecessor's list shares it.
    std::vector<const ICanvasRaycastFilter*>& filters;
    std::vector<const Transform*> nodes;
    std::vector<const CanvasGroup*> groups;
    std::vector<const RectMask2D*> rectMasks;

    // Expects target to be the newest entry of targets already, which is why the predecessor is at
    // size - 2. Three graphics under filters A and B all get the range 0..2; a fourth under A
    // alone differs in length, so A is appended and it gets 2..3. Ranges are indices because
    // filters may reallocate as it grows.
    void AddFilters(const std::vector<const ICanvasRaycastFilter*>& list, RaycastTargets::Target& target) {
        if (targets.size() > 1) {
            const RaycastTargets::Target& last = targets[targets.size() - 2];
            if (std::equal(list.begin(), list.end(), filters.begin() + last.filtersFrom, filters.begin() + last.filtersTo)) {
                target.filtersFrom = last.filtersFrom, target.filtersTo = last.filtersTo;
                return;
            }
        }
        target.filtersFrom = static_cast<std::uint32_t>(filters.size());
        filters.insert(filters.end(), list.begin(), list.end());
        target.filtersTo = static_cast<std::uint32_t>(filters.size());
    }
};

struct Walker {
    Canvas* canvas;
    WalkPurpose purpose;
    std::vector<CanvasItem>& out;
    // The filters in force at the current node: its own on top of its ancestors'. Each Walk call
    // cuts the list back to its starting size before it returns.
    std::vector<const ICanvasRaycastFilter*> filters;
    std::vector<Graphic*> graphics;  // a stack: each node's graphics sit above its parent's
    const Vector2* point = nullptr;  // raycasts at one point only
    int depth = 0;                   // draw order of the graphics walked, kept items or not
    Recording* record = nullptr;

    // Whether a graphic at this place could be hit at `point` (the full test is the raycaster's).
    bool MayHit(Graphic* g, const WalkState& state, bool clipped, const Rect& clipRect, const Matrix4x4& toWorld) const {
        // Full walks keep everything; the cheap tests below serve a walk for one point.
        if (!point) return true;
        if (!g->raycastTarget || !state.blocksRaycasts) return false;
        if (clipped && !ContainsClosed(clipRect, *point)) return false;
        Transform* t = g->transform();
        if (!IsRect(t)) return false;
        return ContainsClosed(TransformedBounds(toWorld, static_cast<RectTransform*>(t)->rect()), *point);
    }

    void Walk(Transform* t, const Matrix4x4& toWorld, WalkState state, Canvas* owner) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        // Recorded before the nested canvas test, so the transform of a canvas at which the walk
        // stops is watched as well.
        if (record) record->nodes.push_back(t);
        NodeParts parts;
        size_t filterMark = filters.size(), graphicMark = graphics.size();
        Collect(go, parts, &graphics, filters);
        // Such a nested canvas is drawn or raycast by a walk of its own, so its whole subtree is
        // left out here. The walked canvas itself is exempt, or a walk of an overriding canvas
        // would end at its first node. What Collect has just added must be taken off again.
        if (t != canvas->transform() && parts.canvas &&
            ((purpose == WalkPurpose::Draw && parts.canvas->overrideSorting) || (purpose == WalkPurpose::Raycast && parts.hasRaycaster))) {
            filters.resize(filterMark);
            graphics.resize(graphicMark);
            return;
        }
        // A nested canvas that stays in this walk still becomes the owner of the graphics on and
        // below it; the raycaster takes layer and order from the owner.
        if (parts.canvas) owner = parts.canvas;
        if (record && parts.rectMask) record->rectMasks.push_back(parts.rectMask);
        for (int i = 0; i < parts.groupCount; ++i) {
            CanvasGroup* g = parts.groups[i];
            if (record) record->groups.push_back(g);
            // The reset comes before the group's own values are applied: under an inherited alpha
            // of 0.5, a group with 0.8 gives 0.8 when it ignores its parents and 0.4 when it does
            // not.
            if (g->ignoreParentGroups) state.alpha = 1, state.blocksRaycasts = true;
            state.alpha *= g->alpha;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
        auto* rt = IsRect(t) ? static_cast<RectTransform*>(t) : nullptr;
        // Copied after the groups, which affect the node itself, and before the masks, so that
        // state keeps the inherited clip for the node's own graphics.
        WalkState childState = state;
        bool hideOwnGraphic = false;
        if (parts.mask && rt) {
            // The clip is the axis-aligned bounds of the mask's rectangle, narrowed by any clip
            // already in force.
            Rect r = TransformedBounds(toWorld, rt->rect());
            childState.clipRect = state.clip ? IntersectRects(state.clipRect, r) : r;
            childState.clip = true;
            hideOwnGraphic = !parts.mask->showMaskGraphic;
        }
        if (parts.rectMask && rt) {
            Rect local = rt->rect();
            Vector4 pad = parts.rectMask->padding;
            // Positive padding moves the edges inward, x and y at the minimum side, z and w at the
            // maximum: 0..100 by 0..50 with padding (10, 5, 10, 5) leaves 10..90 by 5..45.
            local = Rect::MinMax(local.xMin() + pad.x, local.yMin() + pad.y, local.xMax() - pad.z, local.yMax() - pad.w);
            Rect r = TransformedBounds(toWorld, local);
            // Starts from childState, not state, so a mask on the same object and this rect mask
            // both narrow the result.
            childState.clipRect = childState.clip ? IntersectRects(childState.clipRect, r) : r;
            childState.clip = true;
        }

        // A rect mask clips its own object's graphic too; a mask does not.
        for (size_t gi = graphicMark; gi < graphics.size(); ++gi) {
            Graphic* g = graphics[gi];
            if (hideOwnGraphic && purpose == WalkPurpose::Draw) continue;
            static const TypeInfo& maskableType = MaskableGraphic::StaticType();
            auto* maskable = g->GetType().IsA(maskableType) ? static_cast<MaskableGraphic*>(g) : nullptr;
            // With a rect mask on the object its clip holds whatever maskable says. Otherwise the
            // inherited clip applies, unless the graphic is a MaskableGraphic with maskable off.
            bool clipped = parts.rectMask ? childState.clip : state.clip && (!maskable || maskable->maskable);
            Rect clipRect = parts.rectMask ? childState.clipRect : state.clipRect;
            // Counted before the tests below, so a graphic they turn down still uses up a number
            // and the items kept may have gaps in their depths. Just the order matters: a later
            // graphic has the higher depth.
            int itemDepth = depth++;
            if (record) {
                // Both clips are kept: `maskable` is read at each raycast.
                if (!IsRect(g->transform())) continue;
                RaycastTargets::Target& target = record->targets.emplace_back();
                target.graphic = g;
                target.life = g->Life();
                target.depth = itemDepth;
                // clip holds for a graphic that obeys masks, clipOptedOut for one with maskable
                // off. Under a parent's mask alone they are true and false; with a rect mask on
                // the object itself both are true.
                target.clip = parts.rectMask ? childState.clip : state.clip;
                target.clipOptedOut = parts.rectMask && childState.clip;
                target.canOptOut = maskable != nullptr;
                target.blocksRaycasts = state.blocksRaycasts;
                target.clipRect = clipRect;
                target.local = static_cast<RectTransform*>(g->transform())->rect();
                target.toWorld = toWorld;
                target.bounds = TransformedBounds(toWorld, target.local);
                target.owner = owner;
                record->AddFilters(filters, target);
                record->bounds.push_back(target.bounds);
                continue;
            }
            if (!MayHit(g, state, clipped, clipRect, toWorld)) continue;
            CanvasItem item{g, itemDepth, clipped, clipped ? clipRect : Rect{}, state.alpha, state.blocksRaycasts, toWorld, {}};
            item.owner = owner;
            // A copy, since the shared list changes as the walk moves on. Draw items do without
            // it.
            if (purpose == WalkPurpose::Raycast) item.filters = filters;
            out.push_back(std::move(item));
        }
        // The node's graphics are finished with here, while its filters stay on the list for the
        // children.
        graphics.resize(graphicMark);
        // Nothing below a clip rectangle that leaves the point out can be hit.
        if (point && childState.clip && !ContainsClosed(childState.clipRect, *point)) {
            filters.resize(filterMark);
            return;
        }
        // Below the walked canvas each matrix is the child's cached world matrix.
        for (Transform* child : t->Children()) Walk(child, child->localToWorldMatrix(), childState, owner);
        filters.resize(filterMark);
    }
};

}  // namespace

namespace {
std::vector<CanvasItem> Walk(Canvas* canvas, WalkPurpose purpose, const Vector2* point, Recording* record = nullptr) {
    std::vector<CanvasItem> out;
    if (!canvas || !canvas->isActiveAndEnabled()) return out;
    Transform::ReadScope reading;
    // Filters above the canvas (up to the root canvas) apply to all of it.
    Walker walker{canvas, purpose, out, {}, {}, point};
    walker.record = record;
    for (Transform* t = canvas->transform()->parent(); t; t = t->parent()) {
        NodeParts parts;
        // Runs before the break, so filters on the root canvas itself are included.
        Collect(t->gameObject(), parts, nullptr, walker.filters);
        if (parts.canvas && parts.canvas->isRootCanvas()) break;
    }
    // The canvas is placed from every transform above it.
    if (record)
        for (Transform* t = canvas->transform()->parent(); t; t = t->parent()) record->nodes.push_back(t);
    walker.Walk(canvas->transform(), canvas->transform()->localToWorldMatrix(), WalkState{}, canvas);
    return out;
}
}  // namespace

std::vector<CanvasItem> WalkCanvas(Canvas* canvas, WalkPurpose purpose) { return Walk(canvas, purpose, nullptr); }

std::vector<CanvasItem> WalkCanvasAt(Canvas* canvas, Vector2 point) { return Walk(canvas, WalkPurpose::Raycast, &point); }

// ---- RaycastTargets -------------------------------------------------------------------------

namespace {
// Calls `use` with each value a transform is placed from, in one fixed order.
template <class Use>
void ForEachInput(const Transform* t, Use&& use) {
    const Vector3& position = EngineAccess::LocalPosition(t);
    if (t->isRectTransform()) {
        // A rect transform's x and y come from its anchors and anchored position.
        auto* rt = static_cast<const RectTransform*>(t);
        for (Vector2 v : {rt->anchorMin, rt->anchorMax, rt->anchoredPosition, rt->sizeDelta, rt->pivot}) use(v.x), use(v.y);
    } else {
        use(position.x), use(position.y);
    }
    use(position.z);
    Quaternion rotation = t->localRotation();
    use(rotation.x), use(rotation.y), use(rotation.z), use(rotation.w);
    Vector3 scale = t->localScale();
    use(scale.x), use(scale.y), use(scale.z);
}

// Compared bit for bit: a value written again unchanged (NaN included) is no change.
bool SameInputs(const Transform* t, const float* stored) {
    // Gathers the differing bits of all values and tests them once at the end. 0 and -0 count as
    // different, which costs a rebuild but does not give a stale list.
    std::uint32_t differ = 0;
    ForEachInput(t, [&](float now) { differ |= std::bit_cast<std::uint32_t>(now) ^ std::bit_cast<std::uint32_t>(*stored++); });
    return differ == 0;
}
}  // namespace

// A plain transform fills the first 10 places and leaves the rest unwritten; SameInputs does not
// read those either.
void RaycastTargets::ReadInputs(const Transform* t, float (&values)[18]) {
    float* v = values;
    ForEachInput(t, [&v](float now) { *v++ = now; });
}

// Leaves servedAgain, pause and waiting alone: Update counts with them across rebuilds.
void RaycastTargets::Clear() {
    targets.clear();
    bounds.clear();
    filters.clear();
    nodes.clear();
    groups.clear();
    rectMasks.clear();
    lives.clear();
    builtFor = nullptr;
    built = false;
}

bool RaycastTargets::Unchanged(const Canvas* canvas) const {
    // The address alone is not enough, as a new canvas may be created where a dead one was, so its
    // life is checked too. Children, component lists and enabled flags are not compared here;
    // changes to them have to show in StructureVersion.
    if (!built || canvas != builtFor || !ObjectLives::IsAlive(canvasLife) || StructureVersion::Current() != structure) return false;
    // Must come before the loops over groups and rectMasks, which read through raw pointers to
    // objects whose lives are in this list.
    for (LifeId life : lives)
        if (!ObjectLives::IsAlive(life)) return false;
    for (const WatchedGroup& w : groups)
        if (w.group->blocksRaycasts != w.blocksRaycasts || w.group->ignoreParentGroups != w.ignoreParentGroups) return false;
    for (const WatchedRectMask& w : rectMasks)
        if (std::memcmp(&w.mask->padding, &w.padding, sizeof w.padding) != 0) return false;
    for (const NodeInputs& node : nodes)
        if (!ObjectLives::IsAlive(node.life) || !SameInputs(node.transform, node.values)) return false;
    return true;
}

// Makes the list fit for a raycast at point, or for any point when point is null. If full lists
// keep going stale before a second use, it falls back to walks for the one point, for 1 call, then
// 2, 4 and so on up to 64, with one full build tried after each run. The first time a full list
// serves again, pause returns to 0.
void RaycastTargets::Update(Canvas* canvas, const Vector2* point) {
    constexpr std::uint32_t kLongestPause = 64;
    if (Unchanged(canvas)) {
        servedAgain = true;
        pause = 0;
        return;
    }
    // A full list was built and went stale without being reused. While a run of point walks lasts
    // built is false, so the pause is not doubled again in the middle of it.
    if (point && built && !servedAgain) {
        pause = std::min(pause ? pause * 2 : 1, kLongestPause);
        waiting = pause;
    }
    if (point && waiting > 0) {
        --waiting;
        BuildAt(canvas, *point);
        return;
    }
    Build(canvas);
    servedAgain = false;
}

// The list holds for this one point. Clear leaves built false, so the next Update cannot take it
// for a full list.
void RaycastTargets::BuildAt(Canvas* canvas, Vector2 point) {
    Clear();
    for (CanvasItem& item : WalkCanvasAt(canvas, point)) {
        Target& target = targets.emplace_back();
        target.graphic = item.graphic;
        target.life = item.graphic->Life();
        target.depth = item.depth;
        // The walk chose the clip by the graphic's `maskable` already.
        target.clip = target.clipOptedOut = item.clip;
        target.blocksRaycasts = item.blocksRaycasts;
        target.clipRect = item.clipRect;
        // The cast is valid because MayHit turns down graphics without a RectTransform when a
        // point is given.
        target.local = static_cast<RectTransform*>(item.graphic->transform())->rect();
        target.toWorld = item.toWorld;
        target.bounds = TransformedBounds(item.toWorld, target.local);
        target.owner = item.owner;
        target.filtersFrom = static_cast<std::uint32_t>(filters.size());
        filters.insert(filters.end(), item.filters.begin(), item.filters.end());
        target.filtersTo = static_cast<std::uint32_t>(filters.size());
        bounds.push_back(target.bounds);
    }
}

void RaycastTargets::Build(Canvas* canvas) {
    Clear();
    ++builds;
    // built stays false for a null canvas, so the empty list is not reused.
    if (!canvas) return;
    builtFor = canvas;
    canvasLife = canvas->Life();
    structure = StructureVersion::Current();
    built = true;
    Recording record{targets, bounds, filters, {}, {}, {}};
    Walk(canvas, WalkPurpose::Raycast, nullptr, &record);
    // Saves what each recorded transform is placed from, for Unchanged to compare with later.
    for (const Transform* t : record.nodes) {
        NodeInputs& node = nodes.emplace_back();
        node.transform = t;
        node.life = t->Life();
        ReadInputs(t, node.values);
    }
    for (const CanvasGroup* g : record.groups) {
        groups.push_back({g, g->blocksRaycasts, g->ignoreParentGroups});
        lives.push_back(g->Life());
    }
    for (const RectMask2D* m : record.rectMasks) {
        rectMasks.push_back({m, m->padding});
        lives.push_back(m->Life());
    }
    // Raycast calls filters through raw pointers, so the death of one must make the list stale.
    // The interface has no Life of its own, hence the cast to Object.
    for (const ICanvasRaycastFilter* f : filters)
        if (auto* object = dynamic_cast<const Object*>(f)) lives.push_back(object->Life());
    const Canvas* lastOwner = nullptr;
    for (const Target& target : targets) {
        // Skips just repeats in a row; an owner that comes up again later is listed twice, which
        // only costs another check.
        if (target.owner != lastOwner) lives.push_back(target.owner->Life());
        lastOwner = target.owner;
    }
}

// Appends the indices of the targets whose bounds hold the point, in draw order. Clips, filters
// and rotation are left to Raycast.
void RaycastTargets::Candidates(Vector2 point, std::vector<std::uint32_t>& out) const {
    const Rect* b = bounds.data();
    for (std::uint32_t i = 0, n = static_cast<std::uint32_t>(bounds.size()); i < n; ++i)
        if (ContainsClosed(b[i], point)) out.push_back(i);
}

// ---- GraphicRaycaster -----------------------------------------------------------------------

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    // Appends this canvas's hits to out, topmost first. The recorded list supplies places and
    // clips, while raycastTarget and maskable are read from the graphic now, so changing them
    // needs no rebuild.
    Transform::ReadScope reading;
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    Vector2 sp = eventData.position;
    // The point in the canvas's world space: screen pixels, or world units for world canvases.
    bool worldCanvas = canvas->rootCanvas()->renderMode == RenderMode::WorldSpace;
    Vector2 p = worldCanvas ? Physics2DRaycaster::ScreenToWorldPoint(sp) : sp;
    targets.Update(canvas, &p);
    // Candidates adds to what is there, so the reused vector is emptied first.
    candidates.clear();
    targets.Candidates(p, candidates);
    std::vector<RaycastResult> hits;
    const auto& all = targets.Targets();
    const auto& filters = targets.Filters();
    for (std::uint32_t index : candidates) {
        const RaycastTargets::Target& item = all[index];
        // Checked before the graphic is touched: a graphic's death does not by itself go through
        // the lives that Unchanged looks at.
        if (!ObjectLives::IsAlive(item.life)) continue;
        Graphic* g = item.graphic;
        if (!g->raycastTarget || !item.blocksRaycasts) continue;
        bool clipped = item.canOptOut && !static_cast<const MaskableGraphic*>(g)->maskable ? item.clipOptedOut : item.clip;
        if (clipped && !ContainsClosed(item.clipRect, p)) continue;
        const auto& m = item.toWorld.m;
        // Rotated or skewed: test in the graphic's own space.
        if (m[0][1] != 0 || m[1][0] != 0) {
            // The bounds of a turned rectangle are larger than it: a square of side 10 turned by
            // 45 degrees has bounds about 14.1 wide, whose corners lie outside the square. The
            // point is taken at the graphic's own z.
            Vector3 q = item.toWorld.Inverse().MultiplyPoint({p.x, p.y, item.toWorld.GetPosition().z});
            if (!ContainsClosed(item.local, q)) continue;
        }
        // Negative when the graphic's z axis points backwards in the world, as after half a turn
        // about y.
        if (ignoreReversedGraphics && m[2][2] < 0) continue;
        bool rejected = false;
        for (std::uint32_t f = item.filtersFrom; f < item.filtersTo; ++f)
            if (!filters[f]->IsRaycastLocationValid(sp)) rejected = true;
        if (rejected) continue;
        RaycastResult r;
        r.gameObject = Ptr<GameObject>(g->gameObject());
        r.module = this;
        r.depth = item.depth;
        Canvas* owner = item.owner ? item.owner : canvas;
        r.sortingLayer = owner->sortingLayerID;
        r.sortingOrder = owner->renderOrder();
        r.screenPosition = sp;
        r.worldPosition = {p.x, p.y, item.toWorld.GetPosition().z};
        hits.push_back(r);
    }
    // Depth grows in draw order, so the highest is on top: depths 2, 5 and 7 come out as 7, 5, 2
    // with index 0, 1, 2.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (size_t i = 0; i < hits.size(); ++i) {
        hits[i].index = static_cast<int>(i);
        // out may already hold other results, so index counts within this call's hits, not within
        // out.
        out.push_back(hits[i]);
    }
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = GetComponent<Canvas>();
    // The large base lifts overlay canvases far above the 0 that others return, while their own
    // order still tells them apart: order 5 gives 1000005.
    if (c && c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) return 1000000 + c->renderOrder();
    return 0;
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = GetComponent<Canvas>();
    return c ? c->renderOrder() : 0;
}

}  // namespace kesh

KESH_TYPE(kesh::GraphicRaycaster) { KESH_FIELDS(kesh::GraphicRaycaster, ignoreReversedGraphics); }
