/*
 * Answers 2D physics queries and changes the world's collision rules, so that callers need not
 * touch Box2D. Queries bring the shared World up to date with Sync before they look; rays run
 * through Cast, while area queries become a Box2D shape handed to QueryShape. The single-result
 * calls take the front of a sorted list, so ties fall to the lowest instance ID. Layer and pair
 * rules live in the World as bit masks and a set of pairs, and a change to them must be followed
 * by Refilter.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace kesh {

using physics::FromB2;
using physics::ToB2;
using physics::World;

namespace {
// Longer rays lose all precision in single floats; no scene is this large.
constexpr float MaxRayLength = 100000.0f;

// Stands for a hit at the very start of the ray: distance and fraction stay 0 and the normal faces
// back along the ray. With a zero direction the normal is zero too.
RaycastHit2D PointHit(Collider2D* c, Vector2 origin, Vector2 direction, float distance) {
    RaycastHit2D h;
    h.collider = c;
    h.point = origin;
    h.normal = -direction;
    h.distance = 0;
    h.fraction = 0;
    (void)distance;
    return h;
}

// Colliders containing the origin come first, found by a point query because Box2D's ray test does
// not report a shape the ray starts in. Then come the ray hits, nearest first, with at most one
// entry per collider.
std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, int layerMask, bool firstOnly) {
    World& w = World::Get();
    w.Sync();
    Vector2 dir = direction.Normalized();
    std::vector<RaycastHit2D> hits;
    // Written as !(distance > 0) so that NaN also ends up here, along with zero and negative
    // lengths.
    bool pointOnly = dir == Vector2{} || !(distance > 0);
    if (pointOnly || w.startInColliders)
        for (Collider2D* c : w.QueryPoint(origin, layerMask)) {
            hits.push_back(PointHit(c, origin, dir, distance));
            if (firstOnly) return hits;
        }
    if (pointOnly) return hits;

    float length = std::min(distance, MaxRayLength);
    struct Callback : b2RayCastCallback {
        World* w;
        int mask;
        std::vector<RaycastHit2D> found;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = physics::ColliderOf(f);
            if (!c || !w->Accepts(*c, mask)) return -1;  // ignore and go on
            RaycastHit2D h;
            h.collider = c;
            h.point = FromB2(point);
            h.normal = FromB2(normal);
            h.fraction = fraction;
            found.push_back(h);
            // Returning 1 keeps the ray at full length, so fixtures arrive in no set order and the
            // sort below decides which is nearest, even when one hit is wanted.
            return 1;
        }
    } cb;
    cb.w = &w;
    cb.mask = layerMask;
    b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * length);
    w.world().RayCast(&cb, p1, p2);
    std::sort(cb.found.begin(), cb.found.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    // A collider can be met through several fixtures. After the sort its first entry is its
    // nearest; later ones are dropped, as is one already listed for containing the origin.
    for (RaycastHit2D& h : cb.found) {
        bool seen = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit2D& o) { return o.collider == h.collider; });
        if (seen) continue;
        h.distance = h.fraction * length;
        // Box2D's fraction is of the shortened ray, the caller's of the distance asked for: with
        // distance 200000 and a Box2D fraction of 0.5 the hit is at 50000, so 0.25 is returned. An
        // infinite distance keeps Box2D's fraction.
        h.fraction = std::isfinite(distance) ? h.distance / distance : h.fraction;
        hits.push_back(h);
        if (firstOnly) break;
    }
    return hits;
}

Collider2D* First(const std::vector<Collider2D*>& list) { return list.empty() ? nullptr : list.front(); }
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody2D* Collision2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Rigidbody2D* Collision2D::otherRigidbody() const { return otherCollider ? otherCollider->attachedRigidbody() : nullptr; }

bool ContactFilter2D::Accepts(const Collider2D& c) const {
    if (!useTriggers && c.isTrigger) return false;
    if (useLayerMask && !(layerMask & (1 << std::clamp<int>(c.gameObject()->layer, 0, 31)))) return false;
    return true;
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    World& w = World::Get();
    for (int i = 0; i < 32; ++i)
        if (w.layerNames[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return World::Get().layerNames[layer];
}

// Layers 3 and 5 give 8 | 32 = 40.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}

Vector2 Physics2D::gravity() { return FromB2(World::Get().world().GetGravity()); }
void Physics2D::SetGravity(Vector2 value) { World::Get().world().SetGravity(ToB2(value)); }
bool Physics2D::queriesHitTriggers() { return World::Get().hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { World::Get().hitTriggers = value; }

// Both layers' rows change together because ShouldCollide wants both bits: for layers 2 and 5 that
// is bit 5 of row 2 and bit 2 of row 5. Numbers outside 0 to 31 have no row and change nothing.
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    World& w = World::Get();
    if (ignore) {
        w.layerMasks[layer1] &= ~(1 << layer2);
        w.layerMasks[layer2] &= ~(1 << layer1);
    } else {
        w.layerMasks[layer1] |= 1 << layer2;
        w.layerMasks[layer2] |= 1 << layer1;
    }
    w.Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !(World::Get().layerMasks[layer1] & (1 << layer2));
}

int Physics2D::GetLayerCollisionMask(int layer) {
    if (layer < 0 || layer > 31) return 0;
    return World::Get().layerMasks[layer];
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b) return;
    World& w = World::Get();
    // The key is made from instance IDs, in the same way as in GetIgnoreCollision and
    // World::ShouldCollide; the three must agree.
    auto key = physics::PairKey(a->GetInstanceID(), b->GetInstanceID());
    if (ignore)
        w.ignoredPairs.insert({key.first, key.second});
    else
        w.ignoredPairs.erase({key.first, key.second});
    w.Refilter();
}

bool Physics2D::GetIgnoreCollision(Collider2D* a, Collider2D* b) {
    if (!a || !b) return false;
    auto key = physics::PairKey(a->GetInstanceID(), b->GetInstanceID());
    return World::Get().ignoredPairs.contains({key.first, key.second});
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = Cast(origin, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return Cast(origin, direction, distance, layerMask, false);
}

// The distance is the segment's length, so fraction runs from 0 at start to 1 at end. Equal points
// make it a point query.
RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    return Raycast(start, end - start, Vector2::Distance(start, end), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    World& w = World::Get();
    w.Sync();
    return w.QueryPoint(point, layerMask);
}
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return First(OverlapPointAll(point, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    World& w = World::Get();
    w.Sync();
    b2PolygonShape box;
    // SetAsBox wants half sizes. The floor of b2_linearSlop keeps a flat box a valid polygon: size
    // (4, 0) gives half sizes 2 and b2_linearSlop.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop), std::max(std::fabs(size.y) * 0.5f, b2_linearSlop));
    return w.QueryShape(box, b2Transform(ToB2(point), b2Rot(angle * Deg2Rad)), layerMask);
}
Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    return First(OverlapBoxAll(point, size, angle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 a, Vector2 b, int layerMask) {
    // Corners may come in any order: (3, 1) and (1, 5) give lo (1, 1) and hi (3, 5), so a box of
    // size (2, 4) centred at (2, 3).
    Vector2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    return OverlapBoxAll((lo + hi) * 0.5f, hi - lo, 0, layerMask);
}
Collider2D* Physics2D::OverlapArea(Vector2 a, Vector2 b, int layerMask) { return First(OverlapAreaAll(a, b, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    World& w = World::Get();
    w.Sync();
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_linearSlop);
    return w.QueryShape(circle, b2Transform(ToB2(point), b2Rot(0)), layerMask);
}
Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return First(OverlapCircleAll(point, radius, layerMask));
}

void Physics2D::SyncTransforms() { World::Get().Sync(); }
void Physics2D::Simulate(float dt) { World::Get().Step(dt); }

}  // namespace kesh

KESH_TYPE(kesh::ContactFilter2D) { KESH_FIELDS(kesh::ContactFilter2D, useLayerMask, layerMask, useTriggers); }
KESH_TYPE(kesh::PhysicsSettings) {
    KESH_FIELDS(kesh::PhysicsSettings, gravity, layers, ignoredLayerPairs, queriesHitTriggers, queriesStartInColliders, velocityIterations,
                positionIterations);
}
