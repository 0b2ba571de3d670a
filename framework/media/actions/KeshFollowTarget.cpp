/*
 * Moves the object a fraction of the remaining way to its goal in each physics step, so it slows
 * as it gets near.
 */
#include "framework/media/actions/KeshFollowTarget.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace kesh {

float KeshFollowTarget::GetDistance() const {
    // Measures to the target itself, without the offset; no target also gives 0.
    return target ? Vector3::Distance(transform()->position(), target->transform()->position()) : 0.f;
}

void KeshFollowTarget::FixedUpdate() {
    if (!target) return;
    // With speed 10 and a step of 0.02, t is 0.2, so x goes from 0 to 1 for a goal of 5, then to
    // 1.8. The clamp stops a large speed from overshooting the goal.
    float t = std::clamp(tweenSpeed * Time::fixedDeltaTime(), 0.f, 1.f);
    Vector3 p = transform()->position();
    Vector3 goal = target->transform()->position() + offset;
    if (followX) p.x += t * (goal.x - p.x);
    if (followY) p.y += t * (goal.y - p.y);
    if (followZ) p.z += t * (goal.z - p.z);
    transform()->SetPosition(p);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshFollowTarget) {
    using T = kesh::KeshFollowTarget;
    KESH_FIELDS(T, target, tweenSpeed, offset, followX, followY, followZ);
}
