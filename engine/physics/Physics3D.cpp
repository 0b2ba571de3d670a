/*
 * Picks 3D colliders with rays, without a simulation behind it. Enabled colliders put themselves
 * in one shared list through OnEnable and leave it in OnDisable; Physics::RaycastAll goes through
 * that list, lets each shape work out its own hit in Intersect, and sorts the results by distance.
 * Distances are world units along the normalised ray, and a negative one means a miss.
 */
#include "engine/physics/Physics3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace kesh {

namespace {
// Never destroyed: colliders going during the program's exit still leave it.
std::vector<Ptr<Collider>>& Enabled() {
    static auto* list = new std::vector<Ptr<Collider>>;
    return *list;
}

// Ray against the box [lo, hi] (slabs); returns the entry distance and face normal.
float SlabIntersect(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi, Vector3& normal) {
    // tmin is the latest entry into a slab and tmax the earliest exit; the ray misses once tmin
    // passes tmax. From (0, 0, -5) along +z to a box of half size 0.5 at the origin, z gives 4.5
    // and 5.5, so 4.5 is returned with normal (0, 0, -1).
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    const float* oo = &o.x;
    const float* dd = &d.x;
    const float* ll = &lo.x;
    const float* hh = &hi.x;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dd[i]) < 1e-12f) {
            if (oo[i] < ll[i] || oo[i] > hh[i]) return -1;
            continue;
        }
        float t1 = (ll[i] - oo[i]) / dd[i], t2 = (hh[i] - oo[i]) / dd[i];
        // Entry is through the low face, whose normal is negative, unless the ray runs the other
        // way and the two distances are swapped.
        float s = -1;
        if (t1 > t2) std::swap(t1, t2), s = 1;
        if (t1 > tmin) tmin = t1, axis = i, sign = s;
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return -1;
    }
    if (tmin < 0 || axis < 0) return -1;  // behind, or starting inside
    normal = {};
    (&normal.x)[axis] = sign;
    return tmin;
}
}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

void Collider::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), Ptr<Collider>(this)) == list.end()) list.push_back(this);
}
void Collider::OnDisable() {
    std::erase_if(Enabled(), [this](const Ptr<Collider>& c) { return !c || c.get() == this; });
}

float BoxCollider::Intersect(const Ray& ray, float maxDistance, Vector3& normal) const {
    // In local space the box is axis-aligned; distances come back to world space by the points.
    Vector3 dir = ray.direction.Normalized();
    Vector3 o = transform()->InverseTransformPoint(ray.origin);
    Vector3 d = transform()->InverseTransformVector(dir);
    Vector3 half = Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f;
    Vector3 localNormal;
    float t = SlabIntersect(o, d, center - half, center + half, localNormal);
    if (t < 0) return -1;
    Vector3 worldPoint = transform()->TransformPoint(o + d * t);
    // The distance is measured between world points, so scaling needs no correction of t: a unit
    // box scaled by 2 at the world origin, seen from (0, 0, -5) along +z, has its near face at z =
    // -1 and gives 4.
    float dist = Vector3::Distance(ray.origin, worldPoint);
    if (dist > maxDistance) return -1;
    normal = transform()->TransformDirection(localNormal).Normalized();
    return dist;
}

float SphereCollider::Intersect(const Ray& ray, float maxDistance, Vector3& normal) const {
    Vector3 dir = ray.direction.Normalized();
    Vector3 c = transform()->TransformPoint(center);
    Vector3 s = transform()->lossyScale();
    // The largest axis scale counts, so the shape stays a sphere under uneven scaling.
    float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vector3 oc = ray.origin - c;
    float b = Vector3::Dot(oc, dir);
    float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc < 0) return -1;  // starts inside
    float disc = b * b - cc;
    if (disc < 0) return -1;
    // The nearer root of t*t + 2*b*t + cc = 0. Radius 0.5 seen head-on from 5 away has b = -5, cc
    // = 24.75 and disc = 0.25, so t = 4.5.
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return -1;
    normal = (ray.origin + dir * t - c).Normalized();
    return t;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    if (ray.direction.SqrMagnitude() == 0) return hits;
    // Loops over a copy, so colliders joining or leaving the list meanwhile do not upset it.
    // isTrigger plays no part in what is picked.
    for (auto c : std::vector<Ptr<Collider>>(Enabled())) {
        if (!c || c->IsDestroyPending() || !c->isActiveAndEnabled()) continue;
        if (!(layerMask & (1 << std::clamp<int>(c->gameObject()->layer, 0, 31)))) continue;
        Vector3 normal;
        float t = c->Intersect(ray, maxDistance, normal);
        if (t < 0) continue;
        RaycastHit h;
        h.collider = c;
        h.distance = t;
        h.point = ray.GetPoint(t);
        h.normal = normal;
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace kesh

KESH_TYPE(kesh::Collider) { KESH_FIELDS(kesh::Collider, isTrigger); }
KESH_TYPE(kesh::BoxCollider) { KESH_FIELDS(kesh::BoxCollider, center, size); }
KESH_TYPE(kesh::SphereCollider) { KESH_FIELDS(kesh::SphereCollider, center, radius); }
