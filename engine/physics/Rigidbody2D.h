#pragma once
// Rigidbody2D: puts its object (and the colliders on it and below it) under the 2D simulation.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"

class b2Body;

namespace kesh {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// Continuous: fast bodies do not pass through thin colliders between steps.
enum class CollisionDetectionMode2D { Discrete, Continuous };
// Bit flags for Rigidbody2D::constraints.
struct RigidbodyConstraints2D {
    enum : int { None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezeRotation = 4, FreezePosition = 3, FreezeAll = 7 };
};

class Rigidbody2D : public MonoBehaviour {
    KESH_OBJECT(Rigidbody2D, MonoBehaviour)
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;  // linear damping
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    int constraints = RigidbodyConstraints2D::None;
    // Off: the body leaves the simulation (no contacts, no queries) but keeps its state.
    bool simulated = true;
    bool startAwake = true;
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value) { bodyType = value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 position() const;
    void SetPosition(Vector2 value);
    float rotation() const;  // degrees
    void SetRotation(float degrees);
    Vector2 worldCenterOfMass() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body there during the next step, pushing what it meets on the way.
    void MovePosition(Vector2 target);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();
    // Contact points of the collisions of its colliders with colliders the filter takes, at most
    // `maxPoints`; returns how many.
    int GetContacts(const ContactFilter2D& filter, std::vector<ContactPoint2D>& out, int maxPoints = 1 << 30) const;
    // The distinct bodies its colliders touch (through the filter), static colliders excluded.
    std::vector<Rigidbody2D*> GetTouchingBodies(const ContactFilter2D& filter) const;

    // Whether the body takes part in the simulation now.
    bool IsSimulating() const { return body != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics-internal.
    b2Body* body = nullptr;
    bool hasMoveTarget = false, hasRotateTarget = false;
    Vector2 moveTarget;
    float rotateTarget = 0;
    Vector2 savedVelocity;
    float savedAngular = 0;
    // Pose last written to or read from the transform, to notice outside moves.
    Vector2 syncedPosition;
    float syncedAngle = 0;
    RigidbodyType2D builtType = RigidbodyType2D::Dynamic;
    float builtMass = -1;
    // Velocity set before the body exists.
    Vector2 pendingVelocity;
    float pendingAngular = 0;
};

}  // namespace kesh
