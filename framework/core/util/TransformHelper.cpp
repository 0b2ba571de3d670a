// TransformHelper and RandomColorSpawner.

#include "framework/core/util/TransformHelper.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"

namespace kesh {

namespace {

bool NameMatches(Transform* t, std::string_view name) { return t->gameObject()->name == name; }

// Pre-order over the descendants; stops when `visit` returns true.
bool Walk(const Transform* transform, const std::function<bool(Transform*)>& visit) {
    // Each child is visited before the recursion into it, and a true result unwinds every level at
    // once, so nothing later in the tree is visited.
    for (Transform* child : transform->Children()) {
        if (visit(child) || Walk(child, visit)) return true;
    }
    return false;
}

}  // namespace

Transform* TransformHelper::FindChild(const Transform* transform, std::string_view name, const KeyHandler& handler) {
    if (!transform) return nullptr;
    Transform* found = nullptr;
    Walk(transform, [&](Transform* t) {
        // An empty handler falls back to the name comparison; a given one replaces it entirely and
        // decides alone.
        if (!(handler ? handler(t, name) : NameMatches(t, name))) return false;
        found = t;
        return true;
    });
    return found;
}

std::vector<Transform*> TransformHelper::FindChilds(const Transform* transform, std::string_view name, const KeyHandler& handler) {
    std::vector<Transform*> found;
    if (!transform) return found;
    Walk(transform, [&](Transform* t) {
        if (handler ? handler(t, name) : NameMatches(t, name)) found.push_back(t);
        // Returning false keeps the walk going, so the result holds every match in visiting order.
        return false;
    });
    return found;
}

void TransformHelper::FunToChilds(const Transform* transform, const ChildHandler& handler) {
    if (!transform || !handler) return;
    // The copy keeps the loop valid when a handler adds, removes or reparents children. Handlers
    // run deeper in the tree may also clear an entry, which is why child is tested again after the
    // recursion.
    std::vector<Ptr<Transform>> children(transform->Children().begin(), transform->Children().end());
    for (auto& child : children) {
        if (!child) continue;
        FunToChilds(child.get(), handler);
        if (child) handler(child.get());
    }
}

Quaternion TransformHelper::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = forward.Normalized();
    Vector3 x = Vector3::Cross(up, z).Normalized();
    // With forward and up both (0, 1, 0) the first cross product is zero; this one gives x = (1,
    // 0, 0), and y becomes (0, 0, -1).
    if (x.SqrMagnitude() == 0) x = Vector3::Cross({0, 0, -1}, z).Normalized();  // forward along up
    if (x.SqrMagnitude() == 0) x = {1, 0, 0};
    // Rebuilt from z and x so that the three axes are perpendicular; up therefore only steers the
    // result.
    Vector3 y = Vector3::Cross(z, x);
    // Rotation matrix with columns x, y, z to a quaternion.
    float trace = x.x + y.y + z.z;
    Quaternion q;
    // Each branch divides by four times a component that is large enough, never by one near zero.
    // Looking along (0, 0, -1) gives trace -1 and y.y = 1, so the third branch has s = 4 and q =
    // (0, 1, 0, 0), a half turn about y.
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, s / 4};
    } else if (x.x > y.y && x.x > z.z) {
        float s = std::sqrt(1 + x.x - y.y - z.z) * 2;
        q = {s / 4, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        float s = std::sqrt(1 + y.y - x.x - z.z) * 2;
        q = {(y.x + x.y) / s, s / 4, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        float s = std::sqrt(1 + z.z - x.x - y.y) * 2;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, s / 4, (x.y - y.x) / s};
    }
    return q;
}

void TransformHelper::LookAtTarget(Vector3 targetDirection, Transform* transform, float rotationSpeed) {
    // The limit is on the squared length, so directions shorter than about 0.00001 are ignored.
    if (!transform || targetDirection.SqrMagnitude() < 9.9999994e-11f) return;
    Quaternion from = transform->rotation(), to = LookRotation(targetDirection);
    // This is a fraction per call, without elapsed time: 1 reaches the target at once, 0 keeps the
    // rotation.
    float t = std::clamp(rotationSpeed, 0.f, 1.f);
    // Blend along the shorter way, then normalise.
    float sign = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w < 0 ? -1.f : 1.f;
    // A quaternion and its negative are the same rotation. With the sign matched, blending two
    // unit quaternions cannot come near length zero, so the division below holds.
    Quaternion q{from.x + (to.x * sign - from.x) * t, from.y + (to.y * sign - from.y) * t,
                 from.z + (to.z * sign - from.z) * t, from.w + (to.w * sign - from.w) * t};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    transform->SetRotation({q.x / length, q.y / length, q.z / length, q.w / length});
}

Color RandomColorSpawner::GetColor() {
    // Each call advances the shared sequence by three draws.
    Random& shared = Random::Shared();
    float r = shared.Range(0.f, 1.f);
    float g = shared.Range(0.f, 1.f);
    float b = shared.Range(0.f, 1.f);
    return {r, g, b, 1};
}

}  // namespace kesh
