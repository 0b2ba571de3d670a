#pragma once
// Physics2D: the 2D world's settings (gravity, layers, collision matrix) and its queries (rays,
// points, areas) by layer mask. LayerMask: layer names and masks. PhysicsMessages: the contact
// and trigger hooks a component implements to hear about its object's contacts.

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/scene/Resources.h"

namespace kesh {

class Collider2D;
class Rigidbody2D;
class Transform;
class GameObject;
class Joint2D;

// Settings asset "PhysicsSettings": gravity, the 32 layer names and which layers collide.
class PhysicsSettings : public ScriptableObject {
    KESH_OBJECT(PhysicsSettings, ScriptableObject)
public:
    Vector2 gravity{0, -9.81f};
    // Layer names by number ("Default" for 0 unless named otherwise).
    std::vector<std::string> layers;
    // Pairs of layers that never collide, "A/B" by name or number.
    std::vector<std::string> ignoredLayerPairs;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    int velocityIterations = 8;
    int positionIterations = 3;
};

struct RaycastHit2D {
    Ptr<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;

    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return collider.get() != nullptr; }
};

struct ContactPoint2D {
    Vector2 point;
    // Points away from the other collider, towards the collider that receives the message.
    Vector2 normal;
    float separation = 0;
    float normalImpulse = 0;
    Vector2 relativeVelocity;
    Ptr<Collider2D> collider;       // the other collider
    Ptr<Collider2D> otherCollider;  // the receiving collider
};

// What a collision message carries, seen from the receiving collider.
struct Collision2D {
    Ptr<Collider2D> collider;       // the other collider
    Ptr<Collider2D> otherCollider;  // the receiving collider
    std::vector<ContactPoint2D> contacts;
    Vector2 relativeVelocity;  // other minus own velocity at the first contact

    GameObject* gameObject() const;  // the other collider's object
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
    Rigidbody2D* otherRigidbody() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint2D GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

// Implemented by components that want their object's contacts. Messages reach every component
// of the collider's object (and of its rigid body's object when that is another one), enabled
// or not, as long as the object lives.
class PhysicsMessages {
public:
    virtual ~PhysicsMessages() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    // A joint on the object pulled harder than its break force; it is destroyed after this.
    virtual void OnJointBreak2D(Joint2D* /*joint*/) {}
};

// Layer names and masks, from the physics settings.
class LayerMask {
public:
    static int NameToLayer(std::string_view name);  // -1 when no layer has the name
    static std::string LayerToName(int layer);      // empty for an unnamed layer
    // A mask with the bits of every named layer (names that name no layer add nothing).
    static int GetMask(std::initializer_list<std::string_view> names);
};

// Which other colliders a contact list takes.
struct ContactFilter2D : Record {
    KESH_OBJECT(ContactFilter2D, Record)
public:
    bool useLayerMask = false;
    int layerMask = -1;
    bool useTriggers = false;
    bool Accepts(const Collider2D& collider) const;
};

class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = AllLayers;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(Vector2 value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // Collision matrix.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static int GetLayerCollisionMask(int layer);
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider2D* a, Collider2D* b);

    // The first collider along the ray. A collider that contains the origin is hit first (at
    // distance 0); a zero direction or length makes it a point query.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity, int layerMask = DefaultRaycastLayers);
    // Every collider along the ray, nearest first (those containing the origin before the rest).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    // The axis-aligned box between two corners.
    static Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB, int layerMask = DefaultRaycastLayers);
    // A box of `size` centred at `point`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);

    // Pushes transform changes into the world (queries and steps do this themselves).
    static void SyncTransforms();
    // Steps the world by `dt` seconds (the engine does this at every fixed step).
    static void Simulate(float dt);
};

}  // namespace kesh
