/*
 * Connects the component to its Box2D body and to the shared physics world. While a body exists,
 * velocities, pose and mass centre are read from it; without one, the pending values or the
 * transform answer instead. Velocities and forces go straight to the body, pose changes go to the
 * transform, and MovePosition and MoveRotation just leave a target behind. Enabling, disabling and
 * destroying add the component to the world or remove it, and bump a shared generation counter.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace kesh {

using physics::FromB2;
using physics::ToB2;
using physics::World;

// Returned by reference, so callers read and raise the same counter. A remembered value that
// differs from the current one means some component was enabled, disabled or destroyed in between.
int& physics::BodyGeneration() {
    static int generation = 0;
    return generation;
}

Rigidbody2D::~Rigidbody2D() {
    ++physics::BodyGeneration();
    // The world may be gone before the last component at shutdown, so its existence is asked
    // before Get().
    if (body && World::Exists()) World::Get().Remove(this);
}

void Rigidbody2D::OnEnable() {
    ++physics::BodyGeneration();
    World::Get().Add(this);
}
void Rigidbody2D::OnDisable() {
    ++physics::BodyGeneration();
    if (World::Exists()) World::Get().Remove(this);
}
void Rigidbody2D::OnDestroy() {
    ++physics::BodyGeneration();
    if (World::Exists()) World::Get().Remove(this);
}

Vector2 Rigidbody2D::velocity() const { return body ? FromB2(body->GetLinearVelocity()) : pendingVelocity; }
void Rigidbody2D::SetVelocity(Vector2 value) {
    // Stored even when a body exists, because velocity() answers from pendingVelocity once there
    // is none.
    pendingVelocity = value;
    savedVelocity = value;
    if (!body) return;
    body->SetLinearVelocity(ToB2(value));
    // Zero is left out so that stopping a body that already rests does not wake it.
    if (value != Vector2{}) body->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const { return body ? body->GetAngularVelocity() * Rad2Deg : pendingAngular; }
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    pendingAngular = degreesPerSecond;
    // The two copies differ in unit: for 90 degrees per second pendingAngular holds 90 and
    // savedAngular about 1.571 radians.
    savedAngular = degreesPerSecond * Deg2Rad;
    if (!body) return;
    body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
    if (degreesPerSecond != 0) body->SetAwake(true);
}

Vector2 Rigidbody2D::position() const { return body ? FromB2(body->GetPosition()) : Vector2(transform()->position()); }
void Rigidbody2D::SetPosition(Vector2 value) {
    // The old z is kept, since 2D physics has no say over depth. The body is not written here;
    // position() goes on reading it while it exists.
    Vector3 p = transform()->position();
    transform()->SetPosition({value.x, value.y, p.z});
}

float Rigidbody2D::rotation() const { return body ? body->GetAngle() * Rad2Deg : physics::PoseOf(transform()).angle * Rad2Deg; }
// Builds the rotation from z alone, so a tilt around x or y is reset to zero.
void Rigidbody2D::SetRotation(float degrees) { transform()->SetRotation(Quaternion::Euler(0, 0, degrees)); }

Vector2 Rigidbody2D::worldCenterOfMass() const { return body ? FromB2(body->GetWorldCenter()) : position(); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a body the push is dropped, not stored for later as a velocity would be. An impulse
    // changes velocity at once (10 on a mass of 2 adds 5), while a force acts over the coming
    // step.
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body->ApplyForceToCenter(ToB2(force), true);
}

// `at` is a world point. Off the mass centre the push also turns the body: (0, 10) applied 2 to
// the right of it adds a torque of 20.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 at, ForceMode2D mode) {
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse(ToB2(force), ToB2(at), true);
    else
        body->ApplyForce(ToB2(force), ToB2(at), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 target) {
    // The flag is needed because every vector, zero included, is a valid target. A second call
    // before the target is used replaces the first.
    hasMoveTarget = true;
    moveTarget = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasRotateTarget = true;
    rotateTarget = degrees;
}

int Rigidbody2D::GetContacts(const ContactFilter2D& filter, std::vector<ContactPoint2D>& out, int maxPoints) const {
    out.clear();
    if (!body || !World::Exists()) return 0;
    // One collider can own several fixtures, so it is gathered once; otherwise its contacts would
    // be reported once per fixture.
    std::vector<Collider2D*> own;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (Collider2D* c = physics::ColliderOf(f); c && std::find(own.begin(), own.end(), c) == own.end()) own.push_back(c);
    for (Collider2D* c : own)
        for (const ContactPoint2D& cp : World::Get().ContactsOf(c)) {
            if (!cp.collider || !filter.Accepts(*cp.collider)) continue;
            // Tested before the push, so a limit of 0 gives an empty list, and with a limit of 2
            // the third accepted point ends the search.
            if (static_cast<int>(out.size()) >= maxPoints) return static_cast<int>(out.size());
            out.push_back(cp);
        }
    return static_cast<int>(out.size());
}

std::vector<Rigidbody2D*> Rigidbody2D::GetTouchingBodies(const ContactFilter2D& filter) const {
    std::vector<ContactPoint2D> points;
    GetContacts(filter, points);
    std::vector<Rigidbody2D*> bodies;
    // Two contact points on one body yield one entry, in order of first contact. Colliders without
    // a body and this body itself are passed over.
    for (const ContactPoint2D& cp : points)
        if (Rigidbody2D* rb = cp.collider ? cp.collider->attachedRigidbody() : nullptr;
            rb && rb != this && std::find(bodies.begin(), bodies.end(), rb) == bodies.end())
            bodies.push_back(rb);
    return bodies;
}

// Without a body this is false, so IsSleeping() then reports true.
bool Rigidbody2D::IsAwake() const { return body && body->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body) body->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (body) body->SetAwake(false);
}

}  // namespace kesh

// The names follow the order of the enumerators in the header; keep the two in step when adding
// one.
KESH_ENUM_NAMES(kesh::RigidbodyType2D, "Dynamic", "Kinematic", "Static")
KESH_ENUM_NAMES(kesh::ForceMode2D, "Force", "Impulse")
KESH_ENUM_NAMES(kesh::CollisionDetectionMode2D, "Discrete", "Continuous")

KESH_TYPE(kesh::Rigidbody2D) {
    using R = kesh::Rigidbody2D;
    // Settings alone are listed; run-time state such as the body pointer, move targets and pending
    // velocity stays out.
    KESH_FIELDS(R, bodyType, mass, gravityScale, drag, angularDrag, freezeRotation, constraints, simulated, startAwake,
                collisionDetectionMode);
    t.Method("WakeUp", &R::WakeUp);
    t.Method("Sleep", &R::Sleep);
    t.Method("SetVelocity", &R::SetVelocity);
}
