#pragma once
// Transform: place in the hierarchy (parent, ordered children) and local position, rotation and
// scale. RectTransform: the UI layout rectangle (anchors, pivot, anchored position, size delta).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/Matrix.h"

namespace kesh {

class Transform : public Component {
    KESH_OBJECT(Transform, Component)
public:
    Transform* parent() const { return parentTransform; }
    // Keeps the world placement when `worldPositionStays`, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name or "a/b" path, inactive ones included.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    virtual Vector3 localPosition() const { return localPos; }
    virtual void SetLocalPosition(Vector3 value) {
        localPos = value;
        Changed();
    }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion value) {
        localRot = value;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 value) {
        localScl = value;
        Changed();
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    // Cached: recomputed only after this transform or one above it changed. The reference is to
    // the cache, valid until the next change to this transform or one above it.
    const Matrix4x4& localToWorldMatrix() const {
        // A clean matrix of a plain chain (no rect transform at or above it) is one read.
        if (underRect == 0 && !worldDirty) return worldCache;
        return SlowWorldMatrix();
    }
    // A stamp of the current world matrix: it changes whenever the matrix is recomputed, and no
    // two computations (of any transform) share one, so a cache of results derived from the
    // matrix stays valid while the stamp it was made with is the current one.
    std::uint64_t worldStamp() const {
        localToWorldMatrix();
        return worldCacheStamp;
    }
    // The inverse of the world matrix, cached with it.
    Matrix4x4 worldToLocalMatrix() const { return CachedInverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }

    void Translate(Vector3 delta, bool worldSpace = false);

    // For a walk that reads many transforms of a hierarchy and changes none: while one is open,
    // the rect fields of a transform are compared with their last values once, not on every read
    // of it or of a transform below it. Scopes nest.
    class ReadScope {
    public:
        ReadScope();
        ~ReadScope();
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;
    };
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);

    bool hasChanged = true;
    // A RectTransform (a flag, cheaper than asking the type registry).
    bool isRectTransform() const { return isRect; }

private:
    friend struct EngineAccess;
    // Hierarchy links, maintained by SetParent and the scene.
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    void Internal_Unlink();
    // Drops the cached world matrices of this subtree (and rectangles, hierarchy facts with `relinked`).
    void Internal_MarkWorldDirty(bool relinked = false);
    // Times a world matrix was computed rather than read from the cache (all transforms).
    static std::uint64_t Internal_WorldRecomputes();

protected:
    void Changed() {
        hasChanged = true;
        // A stale transform has only stale descendants: nothing more to mark.
        if (!worldDirty) Internal_MarkWorldDirty();
    }
    // True when this transform or one above it is a RectTransform (whose fields can change in place).
    bool UnderRect() const;
    // Marks stale every RectTransform above or at this one whose fields moved since last seen.
    void CheckRectFields() const;
    bool isRect = false;

    Vector3 localPos{0, 0, 0};
    Quaternion localRot{};
    Vector3 localScl{1, 1, 1};
    friend struct TransformFields;
    friend class RectTransform;

private:
    const Matrix4x4& SlowWorldMatrix() const;
    const Matrix4x4& CachedInverse() const {
        const Matrix4x4& m = localToWorldMatrix();
        if (inverseStamp != worldCacheStamp) RefreshInverse(m);
        return inverseCache;
    }
    void RefreshInverse(const Matrix4x4& world) const;
    // Tells the owner's core the clean stamp (0 unless the one-lookup read holds); a transform
    // that is not its owner's current one writes nothing.
    void PublishCleanStamp() const {
        const GameObjectCore* core = EngineAccess::OwnerCore(this);
        if (core && core->transform == this) core->cleanWorldStamp = (underRect == 0 && !worldDirty) ? worldCacheStamp : 0;
    }
    mutable Matrix4x4 worldCache;
    mutable bool worldDirty = true;
    mutable std::uint64_t worldCacheStamp = 0;
    mutable Matrix4x4 inverseCache;
    mutable std::uint64_t inverseStamp = 0;  // the world stamp `inverseCache` was made from
    // What the rotation and scale columns of `worldCache` were composed from: while all three
    // are the same, a move redoes the translation column alone.
    mutable Quaternion linearRot{};
    mutable Vector3 linearScl{};
    mutable std::uint64_t linearParentStamp = 0;  // the parent's world stamp, 0 for a root
    mutable bool linearValid = false;
    mutable signed char underRect = -1;        // -1: not known yet
    mutable std::uint32_t checkedInScope = 0;  // the read scope that last compared the rect fields
};

class RectTransform : public Transform {
    KESH_OBJECT(RectTransform, Transform)
public:
    RectTransform() { isRect = true; }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // The rectangle in this transform's local space (cached like the world matrix).
    Rect rect() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    void GetLocalCorners(Vector3 out[4]) const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 value) override;

    // The parent's rectangle when the parent is a RectTransform, else a zero rectangle.
    Rect ParentRect() const;

private:
    friend struct EngineAccess;
    friend class Transform;
    // The subtree's rectangles are stale.
    void Internal_MarkRectDirty() const;
    Vector2 AnchorReference() const;
    struct Fields {
        Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        bool operator==(const Fields&) const = default;
    };
    Fields Current() const { return {anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot}; }
    mutable Fields seen{};
    mutable bool seenValid = false;
    mutable Rect rectCache;
    mutable bool rectDirty = true;
};

}  // namespace kesh
