#pragma once
// 2D colliders: box, circle, polygon (paths), edge (a chain of segments) and capsule, each with
// an offset, a trigger flag and a material for friction and bounciness.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Resources.h"

class b2Body;
class b2Fixture;

namespace kesh {

class Rigidbody2D;

// Settings asset of surface friction and bounciness, shared by colliders.
class PhysicsMaterial2D : public ScriptableObject {
    KESH_OBJECT(PhysicsMaterial2D, ScriptableObject)
public:
    float friction = 0.4f;
    float bounciness = 0;
};

// One convex piece of a collider's shape, in world space.
struct ShapePiece {
    enum Kind { Polygon, Circle, Segment } kind = Polygon;
    std::vector<Vector2> points;  // polygon corners, or the segment's two ends
    Vector2 center;
    float radius = 0;
};

class Collider2D : public MonoBehaviour {
    KESH_OBJECT(Collider2D, MonoBehaviour)
public:
    ~Collider2D() override;

    Vector2 offset{0, 0};
    bool isTrigger = false;
    float density = 1;
    Ptr<PhysicsMaterial2D> sharedMaterial;

    float friction() const { return sharedMaterial ? sharedMaterial->friction : 0.4f; }
    float bounciness() const { return sharedMaterial ? sharedMaterial->bounciness : 0.0f; }

    // The rigid body it moves with (on its object or a parent), or none for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape (zero when it has no shape).
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // Whether it touches `other` now (after the last step).
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(int layerMask = -1) const;
    // Contact points of its current collisions.
    std::vector<ContactPoint2D> GetContacts() const;

    // The convex pieces of the shape in world space.
    virtual std::vector<ShapePiece> WorldPieces() const = 0;
    // The shape's own settings, in order (for noticing changes).
    virtual void AppendShapeParams(std::vector<float>& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics-internal.
    std::vector<b2Fixture*> fixtures;
    b2Body* ownBody = nullptr;  // for colliders without a rigid body
    b2Body* builtOn = nullptr;  // the body its fixtures are on
    std::vector<float> builtSignature;
    // The last answer of attachedRigidbody, with what it depended on.
    mutable Ptr<Rigidbody2D> rbCache;
    mutable int rbGeneration = -1;
    mutable Transform* rbParent = nullptr;
    Vector2 syncedPosition;
    float syncedAngle = 0;
    // Everything the fixtures depend on; the fixtures are rebuilt when it changes.
    std::vector<float> Signature() const;
};

class BoxCollider2D : public Collider2D {
    KESH_OBJECT(BoxCollider2D, Collider2D)
public:
    Vector2 size{1, 1};
    std::vector<ShapePiece> WorldPieces() const override;
    void AppendShapeParams(std::vector<float>& out) const override;
};

class CircleCollider2D : public Collider2D {
    KESH_OBJECT(CircleCollider2D, Collider2D)
public:
    float radius = 0.5f;
    std::vector<ShapePiece> WorldPieces() const override;
    void AppendShapeParams(std::vector<float>& out) const override;
};

// Closed paths, each any simple polygon (split into triangles for the simulation).
class PolygonCollider2D : public Collider2D {
    KESH_OBJECT(PolygonCollider2D, Collider2D)
public:
    std::vector<std::vector<Vector2>> paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    int pathCount() const { return static_cast<int>(paths.size()); }
    std::vector<Vector2> GetPath(int index) const { return paths.at(static_cast<size_t>(index)); }
    void SetPath(int index, std::vector<Vector2> points);
    std::vector<ShapePiece> WorldPieces() const override;
    void AppendShapeParams(std::vector<float>& out) const override;
};

// An open chain of segments; it has no inside, so point queries never find it.
class EdgeCollider2D : public Collider2D {
    KESH_OBJECT(EdgeCollider2D, Collider2D)
public:
    std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
    std::vector<ShapePiece> WorldPieces() const override;
    void AppendShapeParams(std::vector<float>& out) const override;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

// A box with a half circle at each end.
class CapsuleCollider2D : public Collider2D {
    KESH_OBJECT(CapsuleCollider2D, Collider2D)
public:
    Vector2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    std::vector<ShapePiece> WorldPieces() const override;
    void AppendShapeParams(std::vector<float>& out) const override;
};

// Splits a simple polygon (either winding) into triangles; empty for fewer than 3 points.
std::vector<std::vector<Vector2>> TriangulatePolygon(const std::vector<Vector2>& path);

}  // namespace kesh
