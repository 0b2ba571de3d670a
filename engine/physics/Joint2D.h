#pragma once
// 2D joints between the rigid body on their object and a connected body (or a fixed point of the
// world when none): hinge, distance, spring, target, fixed, slider and relative.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"

class b2Joint;
class b2World;
class b2Body;
struct b2JointDef;

namespace kesh {

class Rigidbody2D;

struct JointMotor2D : Record {
    KESH_OBJECT(JointMotor2D, Record)
public:
    float motorSpeed = 0;  // degrees per second for hinges, units per second for sliders
    float maxMotorTorque = 10000;
};

struct JointAngleLimits2D : Record {
    KESH_OBJECT(JointAngleLimits2D, Record)
public:
    float min = 0, max = 0;  // degrees for hinges, units for sliders
};

class Joint2D : public MonoBehaviour {
    KESH_OBJECT(Joint2D, MonoBehaviour)
public:
    ~Joint2D() override;

    Ptr<Rigidbody2D> connectedBody;
    bool enableCollision = false;
    // Anchor in this object's local space; connected anchor in the connected body's local space,
    // or in world space when there is no connected body.
    Vector2 anchor{0, 0};
    Vector2 connectedAnchor{0, 0};
    bool autoConfigureConnectedAnchor = true;
    float breakForce = std::numeric_limits<float>::infinity();

    Rigidbody2D* attachedRigidbody() const;
    // Whether the simulation holds this joint now.
    bool IsBuilt() const { return joint != nullptr; }
    Vector2 reactionForce() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics-internal: makes the simulation's joint between two bodies.
    virtual b2Joint* Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldAnchorA, Vector2 worldAnchorB) = 0;
    // Pushes changed settings (motor, limits, target) into the built joint.
    virtual void Refresh() {}
    b2Joint* joint = nullptr;
    Ptr<Rigidbody2D> builtA, builtB;
    bool connectedToWorld = false;
};

// Keeps two points together and lets the bodies turn about them. Angles, speeds and limits are of
// this body relative to the connected one, counter-clockwise.
class HingeJoint2D : public Joint2D {
    KESH_OBJECT(HingeJoint2D, Joint2D)
public:
    bool useMotor = false;
    JointMotor2D motor;
    bool useLimits = false;
    JointAngleLimits2D limits;
    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second
    b2Joint* Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2 worldB) override;
    void Refresh() override;
};

// Keeps two points at a distance (or at most that distance).
class DistanceJoint2D : public Joint2D {
    KESH_OBJECT(DistanceJoint2D, Joint2D)
public:
    float distance = 1;
    bool autoConfigureDistance = true;
    bool maxDistanceOnly = false;
    b2Joint* Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2 worldB) override;
};

// A spring between two points.
class SpringJoint2D : public Joint2D {
    KESH_OBJECT(SpringJoint2D, Joint2D)
public:
    float distance = 1;
    bool autoConfigureDistance = true;
    float frequency = 1;  // Hz
    float dampingRatio = 0;
    b2Joint* Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2 worldB) override;
};

// Pulls the anchor towards a world target (the mouse joint).
class TargetJoint2D : public Joint2D {
    KESH_OBJECT(TargetJoint2D, Joint2D)
public:
    Vector2 target{0, 0};
    // When the joint is made, the target starts at the anchor's world point.
    bool autoConfigureTarget = true;
    float maxForce = 1000;
    float frequency = 5;
    float dampingRatio = 1;
    b2Joint* Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2 worldB) override;
    void Refresh() override;
};

// Glues two bodies in their relative placement.
class FixedJoint2D : public Joint2D {
    KESH_OBJECT(FixedJoint2D, Joint2D)
public:
    float frequency = 0;
    float dampingRatio = 0;
    b2Joint* Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2 worldB) override;
};

// Lets the body slide along a line at `angle` degrees.
class SliderJoint2D : public Joint2D {
    KESH_OBJECT(SliderJoint2D, Joint2D)
public:
    float angle = 0;
    bool useMotor = false;
    JointMotor2D motor;
    bool useLimits = false;
    JointAngleLimits2D limits;
    float jointTranslation() const;
    b2Joint* Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2 worldB) override;
    void Refresh() override;
};

// Holds the connected body at an offset and angle from this one with limited force.
class RelativeJoint2D : public Joint2D {
    KESH_OBJECT(RelativeJoint2D, Joint2D)
public:
    float maxForce = 10000;
    float maxTorque = 10000;
    float correctionScale = 0.3f;
    bool autoConfigureOffset = true;
    Vector2 linearOffset{0, 0};
    float angularOffset = 0;  // degrees
    b2Joint* Build(b2World& world, b2Body* a, b2Body* b, Vector2 worldA, Vector2 worldB) override;
    void Refresh() override;
};

}  // namespace kesh
