/*
 * Turns collider settings into convex world-space pieces and keeps each collider enrolled in the
 * physics world while it is enabled. WorldPieces is the centre: bounds and OverlapPoint work on
 * its result alone, so they follow the transform and settings as they are at the call. The touch
 * and contact queries read the simulation instead, so they need the world to exist. Signature
 * flattens into numbers the settings that the fixtures are built from, with each shape adding its
 * own through AppendShapeParams.
 */
#include "engine/physics/Collider2D.h"
#include "engine/core/EngineAccess.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace kesh {

using physics::FromB2;
using physics::ToB2;
using physics::World;

namespace {
// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// For (0,0), (1,0), (0,1) it gives 1; swapping a and b gives -1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise corners. The modulo closes the loop from the last
// corner back to the first.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Compares the turn at each corner with the first real turn, so either winding passes.
bool IsConvex(const std::vector<Vector2>& p) {
    float sign = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        float c = Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
        // A nearly straight corner has no dependable sign; it neither sets the direction nor
        // breaks it.
        if (std::fabs(c) < 1e-9f) continue;
        if (sign == 0)
            sign = c;
        else if ((c > 0) != (sign > 0))
            return false;
    }
    return true;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) { return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0; }

// Takes absolute values so that a mirrored transform still gives a positive radius: scale (2, -3)
// turns radius 0.5 into 1.5.
float Scale2D(const Transform* t) {
    Vector3 s = t->lossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

// Corners keep their order, so a mirroring transform reverses the winding of the piece.
ShapePiece PolygonPiece(const Transform* t, const std::vector<Vector2>& local) {
    ShapePiece piece;
    piece.kind = ShapePiece::Polygon;
    for (Vector2 p : local) piece.points.push_back(Vector2(t->TransformPoint(Vector3(p))));
    return piece;
}

ShapePiece CirclePiece(const Transform* t, Vector2 center, float radius) {
    ShapePiece piece;
    piece.kind = ShapePiece::Circle;
    piece.center = Vector2(t->TransformPoint(Vector3(center)));
    piece.radius = radius * Scale2D(t);
    return piece;
}

std::vector<Vector2> BoxCorners(Vector2 center, Vector2 size) {
    Vector2 h = size * 0.5f;
    return {{center.x - h.x, center.y - h.y},
            {center.x + h.x, center.y - h.y},
            {center.x + h.x, center.y + h.y},
            {center.x - h.x, center.y + h.y}};
}
}  // namespace

// Ear clipping: cuts off a convex corner whose triangle holds no other vertex, then repeats until
// three corners remain. An L shape with 6 corners becomes 4 triangles.
std::vector<std::vector<Vector2>> TriangulatePolygon(const std::vector<Vector2>& path) {
    std::vector<std::vector<Vector2>> out;
    std::vector<Vector2> p = path;
    if (p.size() < 3) return out;
    // The corner test and InTriangle below both assume counter-clockwise order. The reversal
    // happens on a copy, so the caller's path keeps its winding.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    // Each pass removes a corner or leaves the loop; the limit of n * n passes is only a backstop.
    while (idx.size() > 3 && guard++ < path.size() * path.size()) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            Vector2 a = p[idx[(i + idx.size() - 1) % idx.size()]], b = p[idx[i]], c = p[idx[(i + 1) % idx.size()]];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t k : idx) {
                Vector2 q = p[k];
                // Compares positions, not indices, so a repeated vertex lying on an ear's corner
                // does not block the cut.
                if (q == a || q == b || q == c) continue;
                if (InTriangle(q, a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            // Only the index goes; `p` stays put, so the other indices remain valid. The scan then
            // restarts, since `i` and the neighbours no longer match.
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was cut
    }
    // The last three corners form the final triangle. After an early stop more than three remain,
    // and that remainder is dropped.
    if (idx.size() == 3) out.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return out;
}

// physics::ColliderOf leads from a fixture back to its collider, so fixtures must not outlive it.
// A collider that holds neither fixtures nor a body of its own skips the call.
Collider2D::~Collider2D() {
    if ((ownBody || !fixtures.empty()) && World::Exists()) World::Get().Remove(this);
}

void Collider2D::OnEnable() { World::Get().Add(this); }
// Unlike OnEnable, the removals check that the world exists, so teardown after it is gone does
// nothing.
void Collider2D::OnDisable() {
    if (World::Exists()) World::Get().Remove(this);
}
void Collider2D::OnDestroy() {
    if (World::Exists()) World::Get().Remove(this);
}

// Returns the nearest live body, starting at this object and climbing through its parents. Finding
// none is cached as well, which spares static colliders the climb on later calls.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Looking up the hierarchy is costly; the answer holds until a body comes or goes, this
    // object moves to another parent, or the body found is being destroyed.
    bool fresh = rbGeneration == physics::BodyGeneration() && rbParent == transform()->parent();
    // Reads the handle itself to tell a remembered "none" from a body that has since died: the
    // first is still a valid answer, the second forces a new search.
    bool cachedNone = !EngineAccess::Handle(&rbCache);
    if (fresh && (cachedNone || (rbCache && !rbCache->IsDestroyPending()))) return rbCache.get();
    rbCache.reset();
    // Stamped before the search, so that an unsuccessful one is remembered too.
    rbGeneration = physics::BodyGeneration();
    rbParent = transform()->parent();
    for (Transform* t = transform(); t; t = t->parent())
        for (Rigidbody2D* rb : t->gameObject()->GetComponents<Rigidbody2D>())
            if (rb->IsAlive() && !rb->IsDestroyPending()) {
                rbCache = rb;
                return rb;
            }
    return nullptr;
}

// Position and rotation are left out, so moving the object does not change the result; scale is in
// because it is baked into the pieces. A default box at unit scale gives 0, 1, 0.4, 0, 0, 0, 1, 1,
// then its size 1, 1.
std::vector<float> Collider2D::Signature() const {
    Vector3 scale = transform()->lossyScale();
    std::vector<float> sig{isTrigger ? 1.f : 0.f, density, friction(), bounciness(), offset.x, offset.y, scale.x, scale.y};
    AppendShapeParams(sig);
    return sig;
}

void BoxCollider2D::AppendShapeParams(std::vector<float>& out) const { out.insert(out.end(), {size.x, size.y}); }
void CircleCollider2D::AppendShapeParams(std::vector<float>& out) const { out.push_back(radius); }
void CapsuleCollider2D::AppendShapeParams(std::vector<float>& out) const {
    out.insert(out.end(), {size.x, size.y, static_cast<float>(direction)});
}
void PolygonCollider2D::AppendShapeParams(std::vector<float>& out) const {
    for (const auto& path : paths) {
        // The corner count marks where a path ends. Without it, paths of 3 and 4 corners would
        // look the same as 4 and 3 with the same points in sequence.
        out.push_back(static_cast<float>(path.size()));
        for (Vector2 p : path) out.insert(out.end(), {p.x, p.y});
    }
}
void EdgeCollider2D::AppendShapeParams(std::vector<float>& out) const {
    for (Vector2 p : points) out.insert(out.end(), {p.x, p.y});
}

Bounds Collider2D::bounds() const {
    Bounds b;
    bool any = false;
    auto add = [&](Vector2 lo, Vector2 hi) {
        // The first box replaces the default one; growing the default would pull the origin in, so
        // a shape spanning x 10 to 11 would report 0 to 11.
        if (!any)
            b.SetMinMax(Vector3(lo), Vector3(hi)), any = true;
        else
            b.Encapsulate(Bounds((Vector3(lo) + Vector3(hi)) * 0.5f, Vector3(hi - lo)));
    };
    for (const ShapePiece& piece : WorldPieces()) {
        if (piece.kind == ShapePiece::Circle) {
            add(piece.center - Vector2{piece.radius, piece.radius}, piece.center + Vector2{piece.radius, piece.radius});
            continue;
        }
        for (Vector2 p : piece.points) add(p, p);
    }
    // The pieces are flat, so depth comes from the transform.
    if (any) b.center.z = transform()->position().z;
    return b;
}

// Points on the border count as inside. Segments match neither branch.
bool Collider2D::OverlapPoint(Vector2 point) const {
    for (const ShapePiece& piece : WorldPieces()) {
        if (piece.kind == ShapePiece::Circle) {
            if (Vector2::Distance(point, piece.center) <= piece.radius) return true;
        } else if (piece.kind == ShapePiece::Polygon && piece.points.size() >= 3) {
            std::vector<Vector2> p = piece.points;
            // A negative scale on one axis or a clockwise path gives clockwise corners, for which
            // the edge test below would reject inner points.
            if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
            bool inside = true;
            // Being left of or on every edge means inside only for a convex piece, which is why
            // concave paths are split beforehand.
            for (size_t i = 0; i < p.size() && inside; ++i) inside = Cross(p[i], p[(i + 1) % p.size()], point) >= 0;
            if (inside) return true;
        }
    }
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const { return World::Exists() && World::Get().Touching(this, other); }

bool Collider2D::IsTouchingLayers(int layerMask) const {
    if (!World::Exists()) return false;
    for (b2Fixture* f : fixtures)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* ct = e->contact;
            // Box2D also lists contacts whose bounding boxes merely overlap.
            if (!ct->IsTouching()) continue;
            // The body's list covers all its fixtures, including those of other colliders on the
            // same body, so contacts not involving `f` give null.
            b2Fixture* otherF = ct->GetFixtureA() == f ? ct->GetFixtureB() : ct->GetFixtureB() == f ? ct->GetFixtureA() : nullptr;
            Collider2D* other = otherF ? physics::ColliderOf(otherF) : nullptr;
            // The clamp keeps the shift within the 32 mask bits; layer 3 tests bit value 8.
            if (other && (layerMask & (1 << std::clamp<int>(other->gameObject()->layer, 0, 31)))) return true;
        }
    return false;
}

std::vector<ContactPoint2D> Collider2D::GetContacts() const {
    return World::Exists() ? World::Get().ContactsOf(this) : std::vector<ContactPoint2D>{};
}

std::vector<ShapePiece> BoxCollider2D::WorldPieces() const {
    // A box this thin has no usable area and yields no piece. Negative sizes pass, thanks to the
    // absolute value.
    if (std::fabs(size.x) < 1e-6f || std::fabs(size.y) < 1e-6f) return {};
    return {PolygonPiece(transform(), BoxCorners(offset, size))};
}

std::vector<ShapePiece> CircleCollider2D::WorldPieces() const {
    if (radius <= 0) return {};
    return {CirclePiece(transform(), offset, radius)};
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Skipped indices become empty paths, which produce no pieces: SetPath(2, ...) on the default
    // single path leaves path 1 empty.
    if (static_cast<size_t>(index) >= paths.size()) paths.resize(static_cast<size_t>(index) + 1);
    paths[static_cast<size_t>(index)] = std::move(points);
}

std::vector<ShapePiece> PolygonCollider2D::WorldPieces() const {
    std::vector<ShapePiece> out;
    for (const auto& path : paths) {
        std::vector<Vector2> shifted;
        for (Vector2 p : path) shifted.push_back(p + offset);
        // Box2D polygons hold at most 8 corners by default and must be convex. Other paths go
        // through triangulation.
        if (shifted.size() >= 3 && shifted.size() <= 8 && IsConvex(shifted)) {
            out.push_back(PolygonPiece(transform(), shifted));
            continue;
        }
        for (auto& tri : TriangulatePolygon(shifted)) out.push_back(PolygonPiece(transform(), tri));
    }
    return out;
}

std::vector<ShapePiece> EdgeCollider2D::WorldPieces() const {
    std::vector<ShapePiece> out;
    // Writing i + 1 < size avoids the unsigned wrap that size - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        ShapePiece s;
        s.kind = ShapePiece::Segment;
        s.points = {Vector2(transform()->TransformPoint(Vector3(points[i] + offset))),
                    Vector2(transform()->TransformPoint(Vector3(points[i + 1] + offset)))};
        out.push_back(s);
    }
    return out;
}

// The default 0.5 by 1 vertical capsule has r 0.25 and half 0.25: a 0.5 by 0.5 box with circles
// centred 0.25 above and below, 1 high in total.
std::vector<ShapePiece> CapsuleCollider2D::WorldPieces() const {
    float w = std::fabs(size.x), h = std::fabs(size.y);
    if (w < 1e-6f || h < 1e-6f) return {};
    bool vertical = direction == CapsuleDirection2D::Vertical;
    float across = vertical ? w : h, along = vertical ? h : w;
    float r = across * 0.5f;
    // With no straight part left, one circle as wide as the capsule stands for the whole shape.
    if (along <= across) return {CirclePiece(transform(), offset, r)};
    float half = (along - across) * 0.5f;
    Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
    Vector2 boxSize = vertical ? Vector2{w, along - across} : Vector2{along - across, h};
    // Circles on a scaled transform stay round: the radius follows the larger scale.
    return {PolygonPiece(transform(), BoxCorners(offset, boxSize)), CirclePiece(transform(), offset + axis * half, r),
            CirclePiece(transform(), offset - axis * half, r)};
}

}  // namespace kesh

// Names follow the enumerator order, so reordering the enum means reordering these.
KESH_ENUM_NAMES(kesh::CapsuleDirection2D, "Vertical", "Horizontal")

KESH_TYPE(kesh::PhysicsMaterial2D) { KESH_FIELDS(kesh::PhysicsMaterial2D, friction, bounciness); }
// Lists authored settings only; fixtures, bodies and the cached rigid body are runtime state and
// stay out.
KESH_TYPE(kesh::Collider2D) { KESH_FIELDS(kesh::Collider2D, offset, isTrigger, density, sharedMaterial); }
KESH_TYPE(kesh::BoxCollider2D) { KESH_FIELDS(kesh::BoxCollider2D, size); }
KESH_TYPE(kesh::CircleCollider2D) { KESH_FIELDS(kesh::CircleCollider2D, radius); }
KESH_TYPE(kesh::PolygonCollider2D) { KESH_FIELDS(kesh::PolygonCollider2D, paths); }
KESH_TYPE(kesh::EdgeCollider2D) { KESH_FIELDS(kesh::EdgeCollider2D, points); }
KESH_TYPE(kesh::CapsuleCollider2D) { KESH_FIELDS(kesh::CapsuleCollider2D, size, direction); }
