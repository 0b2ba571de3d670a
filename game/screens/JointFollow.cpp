/*
 * Keeps two objects at a stored offset by easing one of them a step each frame, and breaks a
 * static pair loose when it is stretched too far. SetOffsetInCurrentPos stores the offset with the
 * scale divided out, Update multiplies it back in and feeds SmoothDamp, and the velocity is kept
 * for the next frame. JointChange acts on a JointFollow from outside by switching its type.
 */
#include "game/screens/JointFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace kesh {

// `decay` approximates exp(-x) by a polynomial. From rest at 10 with target 0, smoothTime 0.15 and
// a step of 0.015 s, x is 0.2, decay about 0.819 and the result (10 + 2) * 0.819, about 9.83: a
// slow start that gathers speed through `velocity`.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change = current - target;
    const Vector2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector2 result = target + (change + temp) * decay;
    // Never past the target.
    const Vector2 toTarget = target - current, toResult = result - target;
    // A positive dot product means the step went beyond the target: from 0 towards 10, a result of
    // 10.5 gives 10 * 0.5. The result then snaps to the target and the velocity becomes zero.
    if (toTarget.x * toResult.x + toTarget.y * toResult.y > 0) {
        result = target;
        velocity = (result - target) / std::max(deltaTime, 0.0001f);
    }
    return result;
}

float JointFollow::Scale() const { return withScale ? transform()->lossyScale().x : 1; }

void JointFollow::SetOffsetInCurrentPos() {
    if (!relaTrans) return;
    const float s = Scale();
    // A zero scale cannot be divided out, so the old offset stays. At scale 2, with own x 100 and
    // partner x 300, the stored offset is 100.
    if (s == 0) return;
    const Vector3 own = transform()->position(), partner = relaTrans->position();
    offset = Vector2{partner.x - own.x, partner.y - own.y} / s;
}

void JointFollow::Update() {
    if (type == FollowType::AllStatic || !relaTrans) return;
    const float s = Scale();
    const Vector3 own = transform()->position(), partner = relaTrans->position();
    const float dt = Time::deltaTime();
    // Normal moves the partner and leaves this object alone; Reverse does the opposite, hence the
    // minus sign. Both share currentVelocity, and both set the moved object's z to 0.
    if (type == FollowType::Normal) {
        Vector2 at = SmoothDamp({partner.x, partner.y}, Vector2{own.x, own.y} + offset * s, currentVelocity, smoothTime, dt);
        relaTrans->SetPosition({at.x, at.y, 0});
    } else {
        Vector2 at = SmoothDamp({own.x, own.y}, Vector2{partner.x, partner.y} - offset * s, currentVelocity, smoothTime, dt);
        transform()->SetPosition({at.x, at.y, 0});
    }
}

// Only a static pair is measured, so the switch to Normal also ends the checking and the action
// fires once per separation. With followDis 200 and scale 0.5 the limit is 100, and a distance of
// exactly 100 still holds.
void JointChange::Update() {
    if (!enableFollowCheck || !follow || follow->type != FollowType::AllStatic || !follow->relaTrans) return;
    const float limit = follow->withScale ? followDis * follow->transform()->lossyScale().x : followDis;
    const Vector3 a = follow->transform()->position(), b = follow->relaTrans->position();
    const float dx = a.x - b.x, dy = a.y - b.y;
    if (std::sqrt(dx * dx + dy * dy) <= limit) return;
    follow->type = FollowType::Normal;
    onFollowAction.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::JointFollow) {
    KESH_FIELDS(kesh::JointFollow, withScale, smoothTime, relaTrans, offset, type, currentVelocity);
    t.Method("SetOffsetInCurrentPos", &kesh::JointFollow::SetOffsetInCurrentPos);
    t.Method("TypeToNormal", &kesh::JointFollow::TypeToNormal).Method("TypeToReverse", &kesh::JointFollow::TypeToReverse);
    t.Method("TypeToStatic", &kesh::JointFollow::TypeToStatic);
}
KESH_TYPE(kesh::JointChange) { KESH_FIELDS(kesh::JointChange, enableFollowCheck, follow, followDis, onFollowAction); }
