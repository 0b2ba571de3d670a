/*
 * Makes Box2D joints from component settings and pushes later changes into them. A joint component
 * is added to the physics world on enable and removed on disable or destroy. Build creates the
 * Box2D joint from two bodies and world anchors, and Refresh then updates it through `joint`;
 * distance, spring and fixed joints have no Refresh here, so their settings count only at Build.
 * Components hold angles in degrees and Box2D in radians, so both directions are converted here.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace kesh {

using physics::FromB2;
using physics::ToB2;
using physics::World;

Joint2D::~Joint2D() {
    if (joint && World::Exists()) World::Get().Remove(this);
}

void Joint2D::OnEnable() { World::Get().Add(this); }
void Joint2D::OnDisable() {
    if (World::Exists()) World::Get().Remove(this);
}
void Joint2D::OnDestroy() {
    if (World::Exists()) World::Get().Remove(this);
}

// Looks on this object only, whereas a collider also searches its parents.
Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

Vector2 Joint2D::reactionForce() const {
    if (!joint) return {};
    // Box2D turns its stored impulse into a force with the inverse time step: a step of 0.02 s
    // passes 50. The lower bound prevents division by zero.
    return FromB2(joint->GetReactionForce(1.0f / std::max(Time::fixedDeltaTime(), 1e-6f)));
}

// ---- hinge --------------------------------------------------------------------------------------

b2Joint* HingeJoint2D::Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2 worldB) {
    // Box2D measures the second body against the first: put the connected body first so that
    // angles are of this body relative to the connected one.
    b2RevoluteJointDef def;
    def.bodyA = b;
    def.bodyB = a;
    // The anchors swap along with the bodies: worldB belongs to `b`, which is Box2D's first body
    // here.
    def.localAnchorA = b->GetLocalPoint(ToB2(worldB));
    def.localAnchorB = a->GetLocalPoint(ToB2(worldA));
    // Makes the pose at build time the zero angle, from which limits and jointAngle are measured.
    def.referenceAngle = a->GetAngle() - b->GetAngle();
    def.collideConnected = enableCollision;
    return world.CreateJoint(&def);
}

// Needs a built joint, since `joint` is used without a null check.
void HingeJoint2D::Refresh() {
    auto* j = static_cast<b2RevoluteJoint*>(joint);
    j->EnableMotor(useMotor);
    j->SetMotorSpeed(motor.motorSpeed * Deg2Rad);
    j->SetMaxMotorTorque(motor.maxMotorTorque);
    j->EnableLimit(useLimits);
    float lo = limits.min * Deg2Rad, hi = limits.max * Deg2Rad;
    // Box2D requires lower <= upper, so limits of 30 and -10 become -10 to 30.
    if (lo > hi) std::swap(lo, hi);
    j->SetLimits(lo, hi);
}

float HingeJoint2D::jointAngle() const { return joint ? static_cast<b2RevoluteJoint*>(joint)->GetJointAngle() * Rad2Deg : 0; }
float HingeJoint2D::jointSpeed() const { return joint ? static_cast<b2RevoluteJoint*>(joint)->GetJointSpeed() * Rad2Deg : 0; }

// ---- distance and spring ----------------------------------------------------------------------

b2Joint* DistanceJoint2D::Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2 worldB) {
    b2DistanceJointDef def;
    def.Initialize(a, b, ToB2(worldA), ToB2(worldB));
    // Initialize has measured the gap between the anchors; the result is written back to the
    // component, replacing its distance. The slop minimum keeps coinciding anchors from giving a
    // zero length.
    if (autoConfigureDistance) distance = std::max(def.length, b2_linearSlop);
    def.length = std::max(distance, b2_linearSlop);
    // A minimum of 0 lets the ends come closer, like a rope; equal minimum and maximum hold them
    // at exactly one distance.
    def.minLength = maxDistanceOnly ? 0.0f : def.length;
    def.maxLength = def.length;
    def.stiffness = 0;  // rigid
    def.damping = 0;
    def.collideConnected = enableCollision;
    return world.CreateJoint(&def);
}

b2Joint* SpringJoint2D::Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2 worldB) {
    b2DistanceJointDef def;
    def.Initialize(a, b, ToB2(worldA), ToB2(worldB));
    if (autoConfigureDistance) distance = std::max(def.length, b2_linearSlop);
    def.length = std::max(distance, b2_linearSlop);
    // The range is left open so that only the spring acts on the length, with no hard stop when
    // stretched.
    def.minLength = 0;
    def.maxLength = FLT_MAX;
    // Derives stiffness from the two bodies' masses, so one frequency suits light and heavy bodies
    // alike. At frequency 0 the stiffness stays 0 and the spring exerts no pull.
    if (frequency > 0) b2LinearStiffness(def.stiffness, def.damping, frequency, dampingRatio, a, b);
    def.collideConnected = enableCollision;
    return world.CreateJoint(&def);
}

// ---- target (mouse) -----------------------------------------------------------------------------

b2Joint* TargetJoint2D::Build(b2World& world, b2Body* a, b2Body* ground, Vector2 worldA, Vector2) {
    // Box2D's mouse joint moves its second body towards the target.
    if (autoConfigureTarget) target = worldA;
    b2MouseJointDef def;
    def.bodyA = ground;
    def.bodyB = a;
    // Box2D takes the grabbed point on the body from this initial target, so it must be the
    // anchor. The real target is set after creation; passing it here would grab the body at the
    // wrong spot.
    def.target = ToB2(worldA);
    def.maxForce = maxForce;
    // The minimum frequency keeps the spring from losing all its stiffness when frequency is 0.
    b2LinearStiffness(def.stiffness, def.damping, std::max(frequency, 0.01f), dampingRatio, ground, a);
    b2Joint* j = world.CreateJoint(&def);
    static_cast<b2MouseJoint*>(j)->SetTarget(ToB2(target));
    return j;
}

void TargetJoint2D::Refresh() {
    auto* j = static_cast<b2MouseJoint*>(joint);
    // Waking the body only when the target changes lets one that has settled fall asleep.
    if (j->GetTarget() != ToB2(target)) {
        j->SetTarget(ToB2(target));
        j->GetBodyB()->SetAwake(true);
    }
    j->SetMaxForce(maxForce);
}

// ---- fixed --------------------------------------------------------------------------------------

b2Joint* FixedJoint2D::Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2) {
    b2WeldJointDef def;
    def.Initialize(a, b, ToB2(worldA));
    // Left at zero stiffness, Box2D's weld holds the angle rigidly; a positive frequency makes it
    // springy.
    if (frequency > 0) b2AngularStiffness(def.stiffness, def.damping, frequency, dampingRatio, a, b);
    def.collideConnected = enableCollision;
    return world.CreateJoint(&def);
}

// ---- slider -------------------------------------------------------------------------------------

b2Joint* SliderJoint2D::Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2) {
    b2PrismaticJointDef def;
    float rad = angle * Deg2Rad;
    // The angle is taken in this body's frame at build time: with angle 0 and the body turned by
    // 90 degrees, it slides along world y.
    def.Initialize(a, b, ToB2(worldA), a->GetWorldVector(b2Vec2(std::cos(rad), std::sin(rad))));
    def.collideConnected = enableCollision;
    return world.CreateJoint(&def);
}

void SliderJoint2D::Refresh() {
    auto* j = static_cast<b2PrismaticJoint*>(joint);
    j->EnableMotor(useMotor);
    // Slider speed is a length per second, so it takes no degree conversion, unlike the hinge. The
    // shared maxMotorTorque setting acts as a force here.
    j->SetMotorSpeed(motor.motorSpeed);
    j->SetMaxMotorForce(motor.maxMotorTorque);
    j->EnableLimit(useLimits);
    j->SetLimits(std::min(limits.min, limits.max), std::max(limits.min, limits.max));
}

float SliderJoint2D::jointTranslation() const { return joint ? static_cast<b2PrismaticJoint*>(joint)->GetJointTranslation() : 0; }

// ---- relative -----------------------------------------------------------------------------------

b2Joint* RelativeJoint2D::Build(b2World& world, b2Body* a, b2Body* b, Vector2, Vector2) {
    b2MotorJointDef def;
    def.Initialize(a, b);
    // Captures the current placement as the one to hold. It is stored in the fields because
    // Refresh pushes those same fields; stale values there would drag the bodies away.
    if (autoConfigureOffset) {
        linearOffset = FromB2(def.linearOffset);
        angularOffset = def.angularOffset * Rad2Deg;
    }
    def.linearOffset = ToB2(linearOffset);
    def.angularOffset = angularOffset * Deg2Rad;
    def.maxForce = maxForce;
    def.maxTorque = maxTorque;
    // Box2D accepts a correction factor from 0 to 1 only; Refresh applies the same clamp.
    def.correctionFactor = std::clamp(correctionScale, 0.0f, 1.0f);
    def.collideConnected = enableCollision;
    return world.CreateJoint(&def);
}

void RelativeJoint2D::Refresh() {
    auto* j = static_cast<b2MotorJoint*>(joint);
    j->SetLinearOffset(ToB2(linearOffset));
    j->SetAngularOffset(angularOffset * Deg2Rad);
    j->SetMaxForce(maxForce);
    j->SetMaxTorque(maxTorque);
    j->SetCorrectionFactor(std::clamp(correctionScale, 0.0f, 1.0f));
}

}  // namespace kesh

KESH_TYPE(kesh::JointMotor2D) { KESH_FIELDS(kesh::JointMotor2D, motorSpeed, maxMotorTorque); }
KESH_TYPE(kesh::JointAngleLimits2D) { KESH_FIELDS(kesh::JointAngleLimits2D, min, max); }
// The built joint and the bodies it was built on are runtime state and are not listed.
KESH_TYPE(kesh::Joint2D) {
    using J = kesh::Joint2D;
    KESH_FIELDS(J, connectedBody, enableCollision, anchor, connectedAnchor, autoConfigureConnectedAnchor, breakForce);
}
KESH_TYPE(kesh::HingeJoint2D) {
    using J = kesh::HingeJoint2D;
    KESH_FIELDS(J, useMotor, motor, useLimits, limits);
}
// The listed distance is replaced at Build while autoConfigureDistance is on; the spring joint
// behaves likewise.
KESH_TYPE(kesh::DistanceJoint2D) {
    using J = kesh::DistanceJoint2D;
    KESH_FIELDS(J, distance, autoConfigureDistance, maxDistanceOnly);
}
KESH_TYPE(kesh::SpringJoint2D) {
    using J = kesh::SpringJoint2D;
    KESH_FIELDS(J, distance, autoConfigureDistance, frequency, dampingRatio);
}
KESH_TYPE(kesh::TargetJoint2D) {
    using J = kesh::TargetJoint2D;
    KESH_FIELDS(J, target, autoConfigureTarget, maxForce, frequency, dampingRatio);
}
KESH_TYPE(kesh::FixedJoint2D) { KESH_FIELDS(kesh::FixedJoint2D, frequency, dampingRatio); }
KESH_TYPE(kesh::SliderJoint2D) {
    using J = kesh::SliderJoint2D;
    KESH_FIELDS(J, angle, useMotor, motor, useLimits, limits);
}
// The listed offsets take effect at Build only with autoConfigureOffset off; otherwise the
// measured placement overwrites them.
KESH_TYPE(kesh::RelativeJoint2D) {
    using J = kesh::RelativeJoint2D;
    KESH_FIELDS(J, maxForce, maxTorque, correctionScale, autoConfigureOffset, linearOffset, angularOffset);
}
