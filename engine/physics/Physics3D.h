#pragma once
// 3D colliders as pick shapes only (box and sphere, no simulation) and the ray picks over them.

#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kesh {

class Collider;

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

struct RaycastHit {
    Ptr<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Transform* transform() const;
    explicit operator bool() const { return collider.get() != nullptr; }
};

class Collider : public MonoBehaviour {
    KESH_OBJECT(Collider, MonoBehaviour)
public:
    bool isTrigger = false;
    // Distance along the ray to the shape, or a negative number when the ray misses it.
    virtual float Intersect(const Ray& worldRay, float maxDistance, Vector3& normal) const = 0;
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
    KESH_OBJECT(BoxCollider, Collider)
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    float Intersect(const Ray& worldRay, float maxDistance, Vector3& normal) const override;
};

class SphereCollider : public Collider {
    KESH_OBJECT(SphereCollider, Collider)
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float Intersect(const Ray& worldRay, float maxDistance, Vector3& normal) const override;
};

class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = AllLayers;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The nearest enabled collider on the ray within the mask. A ray that starts inside a shape
    // does not hit it.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
};

}  // namespace kesh
