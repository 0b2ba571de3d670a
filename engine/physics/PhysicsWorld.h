#pragma once
// The one 2D world behind Physics2D and the physics components (physics-internal).

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace kesh::physics {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
// Two instance ids, smaller first.
inline std::pair<int, int> PairKey(int a, int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Counts rigid bodies coming and going, so that colliders know when to look for theirs again.
int& BodyGeneration();

// A transform's placement in the play plane: position and z angle in radians.
struct Pose2D {
    Vector2 position;
    float angle = 0;
};
Pose2D PoseOf(const Transform* t);

class World : b2ContactFilter, b2ContactListener, b2DestructionListener {
public:
    static World& Get();
    static bool Exists();
    static void Destroy();

    World();
    ~World() override;

    b2World& world() { return *b2; }
    b2Body* ground() { return groundBody; }

    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);
    void Add(Joint2D* j);
    void Remove(Joint2D* j);

    // Transforms and component settings into the simulation.
    void Sync();
    void Step(float dt);

    // Layer matrix.
    int layerMasks[32];
    std::string layerNames[32];
    std::set<std::pair<int, int>> ignoredPairs;  // by instance id, smaller first
    bool hitTriggers = true;
    bool startInColliders = true;
    int velocityIterations = 8, positionIterations = 3;
    void Refilter();

    bool Accepts(const Collider2D& c, int layerMask) const;
    std::vector<Collider2D*> QueryPoint(Vector2 p, int layerMask);
    std::vector<Collider2D*> QueryShape(const b2Shape& shape, const b2Transform& xf, int layerMask);
    std::vector<ContactPoint2D> ContactsOf(const Collider2D* c);
    bool Touching(const Collider2D* a, const Collider2D* b);

private:
    struct Pair {
        Ptr<Collider2D> a, b;
        bool trigger = false;
    };
    struct Impact {
        b2Vec2 relativeVelocity{0, 0};
        float normalImpulse[b2_maxManifoldPoints]{};
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void SyncBody(Rigidbody2D* rb);
    void SyncCollider(Collider2D* c);
    void BuildFixtures(Collider2D* c, b2Body* body);
    void ClearFixtures(Collider2D* c);
    void SyncJoint(Joint2D* j);
    void DestroyJoint(Joint2D* j);
    void PreStep(float dt);
    void PostStep();
    void Dispatch();
    // Ends every contact of `c` now, with exit messages to both sides.
    void EndContactsOf(Collider2D* c);
    Collision2D MakeCollision(Collider2D* self, Collider2D* other, bool withContacts);
    void Deliver(Collider2D* self, Collider2D* other, int phase, bool trigger, bool withContacts);

    std::unique_ptr<b2World> b2;
    b2Body* groundBody = nullptr;
    std::vector<Ptr<Collider2D>> colliders;
    std::vector<Ptr<Rigidbody2D>> bodies;
    std::vector<Ptr<Joint2D>> joints;
    std::map<std::pair<int, int>, Pair> touching;
    std::unordered_map<b2Contact*, Impact> impacts;
    bool stepping = false;
};

}  // namespace kesh::physics
