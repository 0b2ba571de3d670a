/*
 * Keeps the transform tree and derives world matrices and UI rectangles from it lazily. A change
 * marks a subtree stale; a read then computes the parent's matrix first and its own from it,
 * giving each result a stamp that dependent caches compare. The fields of RectTransform can be
 * written in place, so reads at or below one first compare them with the values last seen.
 * Relinking goes through Internal_Unlink, which clears the old link before SetParent writes the
 * new one. The invariant to preserve is that nothing below a stale transform is clean.
 */
#include "engine/core/Transform.h"
#include "engine/core/EngineAccess.h"

#include <algorithm>
#include <cstring>

#include "engine/core/ChangeVersions.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StructureVersion.h"

namespace kesh {

Transform* Transform::root() const {
    const Transform* t = this;
    while (EngineAccess::ParentLink(t)) t = EngineAccess::ParentLink(t);
    return const_cast<Transform*>(t);
}

// The walk starts at this transform itself, so a transform counts as its own child. SetParent
// relies on that to refuse a transform as its own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = EngineAccess::ParentLink(t))
        if (t == other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return children[static_cast<size_t>(index)];
}

namespace {
// Null for a root: its siblings are listed in the scene's roots, which hold GameObjects rather
// than Transforms, so callers handle that list separately.
std::vector<Transform*>* SiblingList(const Transform* t) {
    if (EngineAccess::ParentLink(t)) return &EngineAccess::ChildLinks(EngineAccess::ParentLink(t));
    return nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    if (auto* list = SiblingList(this)) {
        auto it = std::find(list->begin(), list->end(), this);
        return static_cast<int>(it - list->begin());
    }
    if (Scene* s = EngineAccess::RootScene(gameObject())) {
        auto it = std::find(s->roots.begin(), s->roots.end(), gameObject());
        return static_cast<int>(it - s->roots.begin());
    }
    return 0;
}

template <class T>
static void MoveInList(std::vector<T>& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the largest index is the shortened size, which inserts at the
    // end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    StructureVersion::Bump();
    if (auto* list = SiblingList(this))
        MoveInList(*list, this, index);
    else if (Scene* s = EngineAccess::RootScene(gameObject()))
        MoveInList(s->roots, gameObject(), index);
}

// Any index past the end works here, as MoveInList clamps it to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes one path segment per round: "a/b" looks for a child "a", then for "b" below it. The first
// child with a matching name is taken and there is no backtracking, so a second "a" that does hold
// "b" is not tried. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children)
            if (c->gameObject()->name == head) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

void Transform::DetachChildren() {
    // Works on a copy, since each SetParent erases the child from `children` through
    // Internal_Unlink and would invalidate the iteration.
    auto kids = children;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

// Leaves the transform with neither a parent nor a root scene. SetParent must link it again
// afterwards, and must read whatever depends on the old link beforehand.
void Transform::Internal_Unlink() {
    StructureVersion::Bump();
    // Each is listed once: the search stops at it.
    if (parentTransform) {
        auto& list = parentTransform->children;
        if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) list.erase(it);
        parentTransform = nullptr;
    } else if (Scene* s = EngineAccess::RootScene(gameObject())) {
        if (auto it = std::find(s->roots.begin(), s->roots.end(), gameObject()); it != s->roots.end()) s->roots.erase(it);
        EngineAccess::RootScene(gameObject()) = nullptr;
    }
    Internal_MarkWorldDirty(true);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // A null parent alone is not enough to return early: an object with no parent and no root
    // scene still has to be put into a scene.
    if (newParent == parentTransform && (newParent || EngineAccess::RootScene(gameObject()))) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("SetParent would make a cycle: " + gameObject()->name);
        return;
    }
    // World values are composed through the parent chain, so they are taken while the old parent
    // is still linked. The scene is fetched before unlinking too, because that clears the root
    // scene.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Scene* scene = gameObject()->scene();
    Internal_Unlink();
    if (newParent) {
        parentTransform = newParent;
        newParent->children.push_back(this);
    } else {
        // An object without a scene, or one leaving the templates scene, becomes a root of the
        // active scene.
        if (!scene || scene == SceneList::Templates()) scene = SceneList::Active();
        EngineAccess::RootScene(gameObject()) = scene;
        scene->roots.push_back(gameObject());
    }
    if (worldPositionStays) {
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
        // Local scale is the world scale divided by the parent's on each axis: 6 under a parent of
        // 2 gives 3. A parent axis of 0 cannot be divided out, so the world value is kept.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y), safeDiv(worldScale.z, parentScale.z)});
        SetPosition(worldPos);
    }
    hasChanged = true;
    Internal_MarkWorldDirty(true);
    EngineAccess::RefreshActive(gameObject());
}

namespace {
std::uint64_t worldRecomputes = 0;
// The open read scope (0: none) and the nesting depth.
std::uint32_t readScope = 0, readScopeCount = 0, readScopeDepth = 0;
}  // namespace

Transform::ReadScope::ReadScope() {
    // Only the outermost scope takes a new number, so nested ones share its checks. Zero means no
    // scope, so when the counter wraps to 0 it is advanced once more to 1.
    if (readScopeDepth++ == 0) readScope = ++readScopeCount == 0 ? ++readScopeCount : readScopeCount;
}

Transform::ReadScope::~ReadScope() {
    if (--readScopeDepth == 0) readScope = 0;
}

std::uint64_t Transform::Internal_WorldRecomputes() { return worldRecomputes; }

// Invariant: a stale transform has only stale descendants, so marking stops at a stale one.
void Transform::Internal_MarkWorldDirty(bool relinked) {
    // A relink goes on through stale transforms as well, because `underRect` and the rectangles
    // below must be forgotten even where the matrix was already stale.
    if (worldDirty && !relinked) return;
    worldDirty = true;
    // Must follow the flag above: with the transform stale, this publishes 0 and withdraws the
    // stamp of the old matrix.
    PublishCleanStamp();
    if (const GameObjectCore* core = EngineAccess::OwnerCore(this)) ChangeVersions::Bump(*core);
    if (relinked) {
        underRect = -1;
        if (isRect) {
            auto* rt = static_cast<RectTransform*>(this);
            rt->rectDirty = true;
            // Makes the next CheckRectFields treat the fields as changed, whatever their values.
            rt->seenValid = false;
        }
    }
    for (Transform* c : children) EngineAccess::MarkWorldDirty(c, relinked);
}

bool Transform::UnderRect() const {
    // The answer is remembered along the chain until a relink resets it to -1. A 0 lets
    // localToWorldMatrix trust `worldDirty` alone, with no field checks.
    if (underRect < 0) underRect = (isRect || (parentTransform && parentTransform->UnderRect())) ? 1 : 0;
    return underRect == 1;
}

void Transform::CheckRectFields() const {
    for (const Transform* t = this; t; t = EngineAccess::ParentLink(t)) {
        // Inside a read scope, a transform checked once had everything above it checked too.
        if (readScope) {
            if (t->checkedInScope == readScope) return;
            t->checkedInScope = readScope;
        }
        if (!t->isRect) continue;
        auto* rt = static_cast<const RectTransform*>(t);
        RectTransform::Fields now = rt->Current();
        if (rt->seenValid && rt->seen == now) continue;
        rt->seen = now;
        rt->seenValid = true;
        // The field was written without a setter, so the marking that Changed() would have done
        // happens here, on the first read that notices it.
        const_cast<Transform*>(t)->Internal_MarkWorldDirty();
        EngineAccess::MarkRectDirty(rt);
    }
}

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const Matrix4x4& Transform::SlowWorldMatrix() const {
    // Has to come before the stale test, since it may be what marks this transform stale.
    if (UnderRect()) CheckRectFields();
    if (!worldDirty) return worldCache;
    // RectTransform is the one type that computes its local position.
    const Vector3 pos = isRect ? localPosition() : localPos;
    // Brings the parent's matrix up to date first, recursively to the root. The stamp on the next
    // line is only current after this call.
    const Matrix4x4* up = parentTransform ? &parentTransform->localToWorldMatrix() : nullptr;
    const std::uint64_t upStamp = up ? parentTransform->worldCacheStamp : 0;
    // The parent's stamp stands for its whole matrix. A root uses 0, which no computed matrix has
    // because stamps start at 1, so gaining or losing a parent fails this test.
    if (linearValid && linearParentStamp == upStamp && SameBits(linearRot, localRot) && SameBits(linearScl, localScl)) {
        // Moved only: the other columns are what the same product gave last time.
        const float column[4] = {pos.x, pos.y, pos.z, 1};
        if (up)
            up->ProductColumn(column, worldCache.m[3]);
        else
            std::copy(column, column + 4, worldCache.m[3]);
    } else {
        Matrix4x4 local = Matrix4x4::TRS(pos, localRot, localScl);
        worldCache = up ? *up * local : local;
        linearRot = localRot;
        linearScl = localScl;
        linearParentStamp = upStamp;
        linearValid = true;
    }
    worldDirty = false;
    // One counter serves all transforms, so equal stamps mean the same computation. Publishing
    // comes last because it reads both the flag and the stamp.
    worldCacheStamp = ++worldRecomputes;
    PublishCleanStamp();
    return worldCache;
}

void Transform::RefreshInverse(const Matrix4x4& world) const {
    inverseCache = world.Inverse();
    // Ties the inverse to the matrix it came from; CachedInverse calls here again only once the
    // stamps differ.
    inverseStamp = worldCacheStamp;
}

// The translation of the cached world matrix: the parent's matrix applied to the local position,
// term for term as MultiplyPoint does it (world matrices are affine).
Vector3 Transform::position() const { return parentTransform ? localToWorldMatrix().GetPosition() : localPosition(); }

void Transform::SetPosition(Vector3 world) {
    const Vector3 local = parentTransform ? parentTransform->CachedInverse().MultiplyPoint(world) : world;
    // A rectangle's position is stored relative to its anchors, so it needs the override that
    // converts it.
    if (isRect) {
        SetLocalPosition(local);
        return;
    }
    // Transform::SetLocalPosition, without the virtual call.
    localPos = local;
    Changed();
}

Quaternion Transform::rotation() const { return parentTransform ? parentTransform->rotation() * localRot : localRot; }

// Solves parent * local = world for the local rotation, the reverse of rotation().
void Transform::SetRotation(Quaternion world) { SetLocalRotation(parentTransform ? parentTransform->rotation().Inverse() * world : world); }

// Multiplies scales axis by axis up the chain and ignores the rotations between them.
Vector3 Transform::lossyScale() const { return parentTransform ? Vector3::Scale(parentTransform->lossyScale(), localScl) : localScl; }

// A local delta is turned by the rotation but not scaled, so its length is in world units either
// way.
void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

// Multiplying on the left turns about the world axes, on the right about the transform's own axes.
void Transform::Rotate(Vector3 euler, bool worldSpace) {
    Quaternion q = Quaternion::Euler(euler);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRot * q);
}

// ---- RectTransform ----------------------------------------------------------------------------

Rect RectTransform::ParentRect() const {
    // The `isRect` flag, set by the RectTransform constructor, is what makes this cast valid.
    if (parentTransform && parentTransform->isRect) return static_cast<const RectTransform*>(parentTransform)->rect();
    return {};
}

// Invariant: a stale rectangle has only stale rectangles below it among the children whose size
// follows it (anchors apart on an axis); a child with its anchors together on both axes keeps its
// size whatever the parent's, and its own field changes are caught by its own check on read.
void RectTransform::Internal_MarkRectDirty() const {
    if (rectDirty) return;
    rectDirty = true;
    for (Transform* c : children) {
        if (!c->isRect) continue;
        auto* rt = static_cast<RectTransform*>(c);
        if (rt->anchorMin != rt->anchorMax) EngineAccess::MarkRectDirty(rt);
    }
}

Rect RectTransform::rect() const {
    CheckRectFields();
    if (!rectDirty) return rectCache;
    // An axis whose anchors are together takes the size delta alone, so that its size never
    // depends on the parent's rectangle (nor is the parent read for it).
    Vector2 size = sizeDelta;
    if (anchorMin.x != anchorMax.x || anchorMin.y != anchorMax.y) {
        Rect parent = ParentRect();
        // With a parent 400 wide, anchors at 0.25 and 0.75 and a size delta of -20, the width is
        // 400 * 0.5 - 20 = 180.
        if (anchorMin.x != anchorMax.x) size.x = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
        if (anchorMin.y != anchorMax.y) size.y = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    }
    // The pivot lies at the local origin: a size of 100 by 40 with pivot (0.5, 0) starts at (-50,
    // 0).
    rectCache = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    rectDirty = false;
    return rectCache;
}

// The point in the parent's space that `anchoredPosition` is measured from: the pivot's fraction
// of the way between the anchors. For a parent from -200 to 200, anchors 0 and 1 and pivot 0.5, it
// is 0.
Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {parent.x + parent.width * ax, parent.y + parent.height * ay};
}

// Only z is stored in `localPos`; x and y follow the anchors and the parent's rectangle, so they
// move when the parent is resized.
Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, localPos.z};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    anchoredPosition = Vector2{value.x, value.y} - AnchorReference();
    localPos.z = value.z;
    Changed();
}

// With position 10, size delta 100 and pivot 0.5 on an axis, the offsets are -40 and 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1 - pivot.x, 1 - pivot.y}); }

// Moves the lower edge and keeps the upper one. From offsets -40 and 60, setting -20 shrinks the
// size delta from 100 to 80 and moves the position from 10 to 20, so the upper offset stays 60.
// The caches notice the new fields at the next check.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2{1 - pivot.x, 1 - pivot.y});
}

// The mirror case: setting 80 instead of 60 gives size delta 120 and position 20, and the lower
// offset stays -40.
void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

// Reverses the size formula of rect(): 300 wide in a parent of 400 with anchors 0 and 1 stores
// -100. An axis other than 0 means height.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRect();
    if (axis == 0)
        sizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    // `out` holds the local corners first and is then overwritten in place, so it needs room for
    // four.
    GetLocalCorners(out);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

}  // namespace kesh

namespace kesh {
struct TransformFields {
    static void Describe(TypeBuilder<Transform>& t) {
        t.Field("localPosition", &Transform::localPos);
        t.Field("localRotation", &Transform::localRot);
        t.Field("localScale", &Transform::localScl);
        // Fields read in place (content, copies) leave the cached world matrices stale.
        for (FieldInfo& f : t.Info().fields) {
            // Taken by value: the wrapper replaces `f.read`, so it must own the reader it calls.
            auto read = f.read;
            f.read = [read](Reflectable& r, const Json& j, ReadContext& ctx) {
                read(r, j, ctx);
                static_cast<Transform&>(r).Internal_MarkWorldDirty();
            };
        }
    }
};
}  // namespace kesh

KESH_TYPE(kesh::Transform) { kesh::TransformFields::Describe(t); }

// These need no wrapper like the one above, since CheckRectFields finds values that were read in
// place.
KESH_TYPE(kesh::RectTransform) { KESH_FIELDS(kesh::RectTransform, anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot); }
