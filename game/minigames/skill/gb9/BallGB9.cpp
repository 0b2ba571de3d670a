/*
 * Moves the ball by hand on each fixed step while it has a velocity or a gravity scale. Dragging
 * and resetting clear the gravity, and a release sets both values, which starts the flight.
 */
#include "game/minigames/skill/gb9/BallGB9.h"

#include "engine/time/Time.h"
#include "game/minigames/skill/gb9/Gb9Rules.h"

namespace kesh::gb9 {

void BallGB9::OnStart() {
    BaseObject::OnStart();
    CleanGravaty();
}

void BallGB9::FixedUpdate() {
    if (!Flying()) return;
    const float dt = Time::fixedDeltaTime();
    // Velocity first, then position: the path the aim dots draw, to the step's accuracy.
    Vector3 at = transform()->position();
    // Gb9AimDot gets the velocity from the start of the step, before the next line takes gravity
    // off it.
    Gb9Point next = Gb9AimDot({at.x, at.y}, {velocity_.x, velocity_.y}, gravityScale_, dt);
    velocity_.y -= Gb9Gravity * gravityScale_ * dt;
    transform()->SetPosition({next.x, next.y, at.z});
}

void BallGB9::BegineDrag() {
    CleanGravaty();
    freezeRotation_ = true;
}

void BallGB9::DragEndSetData(Vector2 velocity) {
    // Gravity alone makes Flying() true, so even a release with zero velocity drops the ball when
    // gravityPos stands away from its parent.
    InitGravaty();
    velocity_ = velocity;
    freezeRotation_ = false;
}

float BallGB9::GetGravity() const {
    if (!gravityPos) return 0;
    Transform* parent = gravityPos->parent();
    Vector3 from = parent ? parent->position() : Vector3{};
    return Vector3::Distance(gravityPos->position(), from);
}

void BallGB9::ResetPos() {
    // With gravity and velocity both zero, Flying() is false and FixedUpdate leaves the ball at
    // its parent's origin.
    CleanGravaty();
    velocity_ = {0, 0};
    transform()->SetLocalPosition({0, 0, 0});
    freezeRotation_ = true;
    transform()->SetLocalRotation(Quaternion::identity());
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::BallGB9) {
    using T = kesh::gb9::BallGB9;
    KESH_FIELDS(T, gravityPos);
    t.Method("ResetPos", &T::ResetPos);
}
