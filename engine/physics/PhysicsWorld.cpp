/*
 * Keeps a Box2D world matched to the scene's bodies, colliders and joints, steps it, and turns its
 * contacts into messages. Components enlist through Add and Remove; Sync then builds, updates or
 * drops their Box2D objects, which point back to them through user data. Step runs Sync, PreStep,
 * the Box2D step, PostStep and Dispatch in that order. During the Box2D step the callbacks just
 * filter contacts and note speeds and impulses in `impacts`; messages wait for Dispatch, which
 * compares the current contacts with the pairs kept in `touching`.
 */
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/EngineAccess.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace kesh::physics {

namespace {
// A plain pointer: components destroyed during the program's exit may still ask for it.
World*& Instance() {
    static World* w = nullptr;
    return w;
}

// Shutdown ends contacts without messages: every object is going.
bool& Quiet() {
    static bool q = false;
    return q;
}

// In world units for positions and radians for angles. Smaller differences count as rounding, so a
// pose that PostStep wrote to a transform does not come back through SyncBody as a move made by
// someone else.
constexpr float PoseEpsilon = 1e-5f;

// The tolerance grows with the value: 0.0001 for numbers up to 1, but 0.05 for 500, where floats
// are coarser.
bool SameSignature(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-4f * std::max(1.0f, std::fabs(a[i]))) return false;
    return true;
}

bool Live(const Behaviour* b) { return b && b->IsAlive() && !b->IsDestroyPending() && b->isActiveAndEnabled(); }

// Layer 0 is always there; content names the others.
const char* BuiltInLayerName(int layer) { return layer == 0 ? "Default" : ""; }

// Text that is a number as a whole is taken as one and never looked up as a name: "12" gives 12
// and "40" gives -1, while "2nd" is searched among the names. The names must therefore be filled
// in before pairs are parsed.
int ParseLayer(const std::string& text, const World& w) {
    if (text.empty()) return -1;
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    if (*end == 0) return n >= 0 && n < 32 ? static_cast<int>(n) : -1;
    for (int i = 0; i < 32; ++i)
        if (w.layerNames[i] == text) return i;
    return -1;
}

enum Phase { Enter, Stay, Exit };

}  // namespace

// Part of the library's registration.
void RegisterPhysicsModule() {
    // Static so that the callbacks, which capture nothing, can share it: the first stores the
    // hook's number and the last removes the hook by it.
    static int hook = 0;
    Engine::RegisterModule({"physics2d", 20,
                            [] {
                                World::Destroy();
                                Quiet() = false;
                                hook = Engine::AddHook(EnginePhase::FixedStep, [] {
                                    // Asking Exists first keeps the hook from creating a world
                                    // that nothing has used yet.
                                    if (World::Exists()) World::Get().Step(Time::fixedDeltaTime());
                                });
                            },
                            [] { Quiet() = true; },
                            [] {
                                Engine::RemoveHook(hook);
                                World::Destroy();
                                Quiet() = false;
                            }});
}

// The angle is that of the rotated x axis seen in the xy plane, so it lies between -pi and pi: a
// quarter turn gives pi/2 and three quarters give -pi/2.
Pose2D PoseOf(const Transform* t) {
    Vector3 p = t->position();
    Vector3 right = t->rotation() * Vector3{1, 0, 0};
    return {{p.x, p.y}, std::atan2(right.y, right.x)};
}

// Builds the world on first use, and again on the first use after Destroy, when the settings are
// read anew.
World& World::Get() {
    World*& w = Instance();
    if (!w) w = new World();
    return *w;
}
bool World::Exists() { return Instance() != nullptr; }
void World::Destroy() {
    World* w = Instance();
    // Cleared before the delete, so that code running during the destructor already sees Exists()
    // as false.
    Instance() = nullptr;
    delete w;
}

World::World() {
    for (int i = 0; i < 32; ++i) {
        // -1 has all 32 bits set: until the settings say otherwise, every layer collides with
        // every layer.
        layerMasks[i] = -1;
        layerNames[i] = BuiltInLayerName(i);
    }
    Vector2 gravity{0, -9.81f};
    if (Engine::IsInitialised() && !Resources::FindFile("PhysicsSettings", PhysicsSettings::StaticType()).empty()) {
        if (auto* s = Resources::Load<PhysicsSettings>("PhysicsSettings")) {
            gravity = s->gravity;
            for (size_t i = 0; i < s->layers.size() && i < 32; ++i)
                if (!s->layers[i].empty()) layerNames[i] = s->layers[i];
            for (const std::string& pair : s->ignoredLayerPairs) {
                size_t slash = pair.find('/');
                // A pair without a slash gets -1 on both sides and so ends in the warning. "3/5"
                // clears bit 5 in row 3 and bit 3 in row 5, keeping the matrix symmetric.
                int a = slash == std::string::npos ? -1 : ParseLayer(pair.substr(0, slash), *this);
                int b = slash == std::string::npos ? -1 : ParseLayer(pair.substr(slash + 1), *this);
                if (a < 0 || b < 0) {
                    Debug::LogWarning("PhysicsSettings: unknown layer pair " + pair);
                    continue;
                }
                layerMasks[a] &= ~(1 << b);
                layerMasks[b] &= ~(1 << a);
            }
            hitTriggers = s->queriesHitTriggers;
            startInColliders = s->queriesStartInColliders;
            velocityIterations = std::max(1, s->velocityIterations);
            positionIterations = std::max(1, s->positionIterations);
        }
    }
    b2 = std::make_unique<b2World>(ToB2(gravity));
    b2->SetContactFilter(this);
    b2->SetContactListener(this);
    b2->SetDestructionListener(this);
    b2BodyDef def;
    // A static body without fixtures at the origin. Joints that connect to the world rather than
    // to another body use it as their second end.
    groundBody = b2->CreateBody(&def);
}

World::~World() {
    // Components outliving the world forget what they had in it.
    for (auto& c : colliders)
        if (c) c->fixtures.clear(), c->ownBody = nullptr, c->builtOn = nullptr, c->builtSignature.clear();
    for (auto& rb : bodies)
        if (rb) rb->body = nullptr;
    for (auto& j : joints)
        if (j) j->joint = nullptr;
    // Box2D holds plain pointers to this object as its listener and filter, so they are taken back
    // before the Box2D world goes.
    b2->SetDestructionListener(nullptr);
    b2->SetContactListener(nullptr);
    b2->SetContactFilter(nullptr);
    b2.reset();
}

// ---- membership -------------------------------------------------------------------------------

void World::Add(Collider2D* c) {
    // Joining just lists the component; its fixtures are made at the next Sync.
    if (std::find(colliders.begin(), colliders.end(), Ptr<Collider2D>(c)) == colliders.end()) colliders.push_back(c);
}

// Exit messages go out while the collider can still be named in them. Left to the next Dispatch, a
// collider destroyed by then would have an empty Ptr, the pair would be skipped, and the other
// side would not hear of the end.
void World::Remove(Collider2D* c) {
    EndContactsOf(c);
    ClearFixtures(c);
    std::erase_if(colliders, [c](const Ptr<Collider2D>& p) { return !p || p.get() == c; });
}

void World::Add(Rigidbody2D* rb) {
    if (std::find(bodies.begin(), bodies.end(), Ptr<Rigidbody2D>(rb)) == bodies.end()) bodies.push_back(rb);
}

void World::Remove(Rigidbody2D* rb) {
    if (rb->body) {
        for (b2Fixture* f = rb->body->GetFixtureList(); f; f = f->GetNext())
            if (Collider2D* c = ColliderOf(f)) EndContactsOf(c);
        // The motion is kept in the pending fields, from which SyncBody starts a new body if this
        // one comes back. The pending angular speed is in degrees, Box2D's in radians.
        rb->savedVelocity = FromB2(rb->body->GetLinearVelocity());
        rb->pendingVelocity = rb->savedVelocity;
        rb->pendingAngular = rb->body->GetAngularVelocity() * Rad2Deg;
        b2->DestroyBody(rb->body);  // says goodbye to its fixtures and joints
        rb->body = nullptr;
    }
    std::erase_if(bodies, [rb](const Ptr<Rigidbody2D>& p) { return !p || p.get() == rb; });
}

void World::Add(Joint2D* j) {
    if (std::find(joints.begin(), joints.end(), Ptr<Joint2D>(j)) == joints.end()) joints.push_back(j);
}

void World::Remove(Joint2D* j) {
    DestroyJoint(j);
    std::erase_if(joints, [j](const Ptr<Joint2D>& p) { return !p || p.get() == j; });
}

// Box2D calls this when a joint goes because one of its bodies was destroyed, not when
// DestroyJoint is called. Without it the component would keep a pointer to a freed joint, and
// SyncJoint would go on to refresh it.
void World::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->joint = nullptr;
}

// Called for fixtures that go down with their body. Clearing builtOn and the signature makes the
// next SyncCollider build the collider again instead of taking it as up to date.
void World::SayGoodbye(b2Fixture* fixture) {
    Collider2D* c = ColliderOf(fixture);
    if (!c) return;
    std::erase(c->fixtures, fixture);
    c->builtOn = nullptr;
    c->builtSignature.clear();
}

// ---- sync ---------------------------------------------------------------------------------------

void World::Sync() {
    // Box2D is locked during its step: bodies and fixtures can't be created or destroyed then, so
    // a query made from a callback sees the world as it is.
    if (stepping) return;
    std::erase_if(bodies, [](const Ptr<Rigidbody2D>& p) { return !p; });
    std::erase_if(colliders, [](const Ptr<Collider2D>& p) { return !p; });
    std::erase_if(joints, [](const Ptr<Joint2D>& p) { return !p; });
    // The order matters: fixtures need their bodies, masses need the fixtures, and joints need the
    // bodies at both ends. The loops run over copies because ending contacts sends messages, and
    // their handlers may add or remove components.
    for (auto rb : std::vector<Ptr<Rigidbody2D>>(bodies))
        if (rb) SyncBody(rb);
    for (auto c : std::vector<Ptr<Collider2D>>(colliders))
        if (c) SyncCollider(c);
    // Mass from the fields once the fixtures are in place.
    for (auto& rb : bodies) {
        if (!rb || !rb->body || rb->body->GetType() != b2_dynamicBody) continue;
        b2MassData md;
        rb->body->GetMassData(&md);
        float want = std::max(rb->mass, 1e-4f);
        // Box2D works the mass out again from densities when fixtures or the body type change, so
        // the wanted mass is checked at each Sync and set when it differs.
        if (std::fabs(md.mass - want) < 1e-6f) continue;
        // Box2D gives the inertia about the body's origin. It is moved to the centre of mass,
        // scaled with the mass and moved back: mass 2, centre 1 away and I = 3 leave 1 about the
        // centre; for a wanted mass of 4 that becomes 1 * 2 + 4 * 1 = 6. A body without mass has
        // nothing to scale and gets a tenth of the wanted mass.
        if (md.mass > 0)
            md.I = (md.I - md.mass * b2Dot(md.center, md.center)) * (want / md.mass) + want * b2Dot(md.center, md.center);
        else
            md.I = want * 0.1f;
        md.mass = want;
        rb->body->SetMassData(&md);
    }
    for (auto j : std::vector<Ptr<Joint2D>>(joints))
        if (j) SyncJoint(j);
}

void World::SyncBody(Rigidbody2D* rb) {
    // A body that is disabled or about to be destroyed leaves Box2D but stays listed. Its speed
    // waits in the pending fields, so enabling it again resumes the motion.
    bool wanted = Live(rb);
    if (!wanted) {
        if (rb->body) {
            for (b2Fixture* f = rb->body->GetFixtureList(); f; f = f->GetNext())
                if (Collider2D* c = ColliderOf(f)) EndContactsOf(c);
            rb->pendingVelocity = FromB2(rb->body->GetLinearVelocity());
            rb->pendingAngular = rb->body->GetAngularVelocity() * Rad2Deg;
            b2->DestroyBody(rb->body);
            rb->body = nullptr;
        }
        return;
    }
    Pose2D pose = PoseOf(rb->transform());
    auto type = [](RigidbodyType2D t) {
        return t == RigidbodyType2D::Dynamic ? b2_dynamicBody : t == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_staticBody;
    };
    if (!rb->body) {
        b2BodyDef def;
        def.type = type(rb->bodyType);
        def.position = ToB2(pose.position);
        def.angle = pose.angle;
        def.awake = rb->startAwake;
        def.linearVelocity = ToB2(rb->pendingVelocity);
        def.angularVelocity = rb->pendingAngular * Deg2Rad;
        rb->body = b2->CreateBody(&def);
        rb->body->GetUserData().pointer = reinterpret_cast<uintptr_t>(rb);
        rb->builtType = rb->bodyType;
        // Noting the pose here keeps the move test further down from treating a new body as one
        // that was moved.
        rb->syncedPosition = pose.position;
        rb->syncedAngle = pose.angle;
    }
    b2Body* b = rb->body;
    if (rb->builtType != rb->bodyType) {
        b->SetType(type(rb->bodyType));
        rb->builtType = rb->bodyType;
    }
    b->SetGravityScale(rb->gravityScale);
    b->SetLinearDamping(std::max(0.0f, rb->drag));
    b->SetAngularDamping(std::max(0.0f, rb->angularDrag));
    bool fixed = rb->freezeRotation || (rb->constraints & RigidbodyConstraints2D::FreezeRotation);
    // Changing this flag makes Box2D zero the spin and recompute the mass, so it is touched only
    // on a real change. Sync's mass pass runs later and puts the wanted mass back.
    if (b->IsFixedRotation() != fixed) b->SetFixedRotation(fixed);
    if (b->IsEnabled() != rb->simulated) b->SetEnabled(rb->simulated);
    b->SetBullet(rb->collisionDetectionMode == CollisionDetectionMode2D::Continuous);
    // Compares the transform with the pose last exchanged, not with the body. A difference means
    // that something outside the simulation moved the transform, so the body jumps there and wakes
    // up: last synced at x = 2 and now at 2.5, it is put at 2.5.
    if (Vector2::Distance(pose.position, rb->syncedPosition) > PoseEpsilon || std::fabs(pose.angle - rb->syncedAngle) > PoseEpsilon) {
        b->SetTransform(ToB2(pose.position), pose.angle);
        b->SetAwake(true);
        rb->syncedPosition = pose.position;
        rb->syncedAngle = pose.angle;
    }
}

void World::SyncCollider(Collider2D* c) {
    if (!Live(c)) {
        if (!c->fixtures.empty() || c->ownBody) {
            EndContactsOf(c);
            ClearFixtures(c);
        }
        return;
    }
    Rigidbody2D* rb = c->attachedRigidbody();
    b2Body* body = nullptr;
    if (rb) {
        body = rb->body;
        // The collider stood on a static body of its own before it came under a rigid body; both
        // that body and its fixtures go.
        if (c->ownBody) ClearFixtures(c);
    } else {
        Pose2D pose = PoseOf(c->transform());
        // The opposite change: the fixtures still sit on a rigid body that the collider no longer
        // belongs to.
        if (c->builtOn && c->builtOn != c->ownBody) ClearFixtures(c);
        if (!c->ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(pose.position);
            def.angle = pose.angle;
            c->ownBody = b2->CreateBody(&def);
            c->syncedPosition = pose.position;
            c->syncedAngle = pose.angle;
        } else if (Vector2::Distance(pose.position, c->syncedPosition) > PoseEpsilon ||
                   std::fabs(pose.angle - c->syncedAngle) > PoseEpsilon) {
            // The fixtures ride along with their static body, and no pose is added to the
            // signature in this case, so moving the collider does not by itself call for a
            // rebuild.
            c->ownBody->SetTransform(ToB2(pose.position), pose.angle);
            c->syncedPosition = pose.position;
            c->syncedAngle = pose.angle;
        }
        body = c->ownBody;
    }
    // The rigid body is there but has no Box2D body, for instance because it is disabled, so its
    // colliders leave the world with it.
    if (!body) {
        if (!c->fixtures.empty()) {
            EndContactsOf(c);
            ClearFixtures(c);
        }
        return;
    }
    std::vector<float> sig = c->Signature();
    if (rb) {
        // Where the collider sits on its body (the body itself moves freely).
        Pose2D bp = PoseOf(rb->transform()), cp = PoseOf(c->transform());
        // The collider's place in the body's own frame: with the body at (3, 0) turned by 90
        // degrees and the collider at (3, 2), the offset (0, 2) becomes (2, 0). It stays the same
        // while the body moves, so motion alone causes no rebuild.
        b2Vec2 local = b2MulT(b2Transform(ToB2(bp.position), b2Rot(bp.angle)), ToB2(cp.position));
        float turn = cp.angle - bp.angle;
        // Sine and cosine bring the turn back into -pi to pi: angles of 3.1 and -3.1 differ by
        // 6.2, which becomes about -0.083. A body passing the wrap point thus keeps its signature.
        sig.insert(sig.end(), {local.x, local.y, std::atan2(std::sin(turn), std::cos(turn))});
    }
    // Leaving early is more than a saving: a rebuild ends the collider's contacts, so its
    // neighbours would get an Exit and then a new Enter.
    if (c->builtOn == body && SameSignature(sig, c->builtSignature)) return;
    if (!c->fixtures.empty()) EndContactsOf(c);
    // ClearFixtures would not do here, since it also destroys ownBody, which may be the very body
    // the new fixtures go on.
    for (b2Fixture* f : c->fixtures) {
        f->GetUserData().pointer = 0;
        f->GetBody()->DestroyFixture(f);
    }
    c->fixtures.clear();
    BuildFixtures(c, body);
    c->builtOn = body;
    c->builtSignature = std::move(sig);
}

// Pieces come in world coordinates and are turned into the body's frame, so the body must already
// be at its synced pose. Pieces too small for Box2D are left out; a collider may end up with no
// fixtures and still count as built until its signature changes.
void World::BuildFixtures(Collider2D* c, b2Body* body) {
    const b2Transform bodyXf = body->GetTransform();
    b2FixtureDef def;
    def.friction = c->friction();
    def.restitution = c->bounciness();
    def.density = std::max(c->density, 0.0f);
    def.isSensor = c->isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    auto local = [&](Vector2 w) { return b2MulT(bodyXf, ToB2(w)); };
    for (const ShapePiece& piece : c->WorldPieces()) {
        if (piece.kind == ShapePiece::Circle) {
            if (piece.radius <= b2_linearSlop) continue;
            b2CircleShape s;
            s.m_p = local(piece.center);
            s.m_radius = piece.radius;
            // CreateFixture copies the shape, so the local one may go out of scope afterwards.
            // `def` is reused for the next piece, which sets its own shape.
            def.shape = &s;
            c->fixtures.push_back(body->CreateFixture(&def));
        } else if (piece.kind == ShapePiece::Segment) {
            if (piece.points.size() < 2 || Vector2::Distance(piece.points[0], piece.points[1]) <= b2_linearSlop) continue;
            b2EdgeShape s;
            s.SetTwoSided(local(piece.points[0]), local(piece.points[1]));
            def.shape = &s;
            c->fixtures.push_back(body->CreateFixture(&def));
        } else {
            if (piece.points.size() < 3 || piece.points.size() > b2_maxPolygonVertices) continue;
            // Box2D turns degenerate input into a unit box: refuse slivers here.
            float area = 0;
            // Sums twice the signed area. (0, 0), (1, 0), (0, 1) give 0 + 1 + 0 = 1, so an area of
            // 0.5. The sign depends on the winding, and either is accepted.
            for (size_t i = 0; i < piece.points.size(); ++i) {
                Vector2 a = piece.points[i], b = piece.points[(i + 1) % piece.points.size()];
                area += a.x * b.y - b.x * a.y;
            }
            if (std::fabs(area) * 0.5f < b2_linearSlop * b2_linearSlop) continue;
            bool welded = false;
            // Box2D merges vertices that lie very close together, which could leave fewer than
            // three, so a polygon with two such points is refused whole.
            for (size_t i = 0; i < piece.points.size(); ++i)
                for (size_t k = i + 1; k < piece.points.size(); ++k)
                    welded = welded || Vector2::Distance(piece.points[i], piece.points[k]) <= b2_linearSlop;
            if (welded) continue;
            b2Vec2 pts[b2_maxPolygonVertices];
            for (size_t i = 0; i < piece.points.size(); ++i) pts[i] = local(piece.points[i]);
            b2PolygonShape s;
            s.Set(pts, static_cast<int>(piece.points.size()));
            def.shape = &s;
            c->fixtures.push_back(body->CreateFixture(&def));
        }
    }
}

// Sends no messages. Callers that want an Exit now call EndContactsOf first; pairs still in
// `touching` are otherwise settled by the next Dispatch. The user data is zeroed first, so a
// fixture on its way out no longer leads to the collider.
void World::ClearFixtures(Collider2D* c) {
    for (b2Fixture* f : std::vector<b2Fixture*>(c->fixtures)) {
        f->GetUserData().pointer = 0;
        f->GetBody()->DestroyFixture(f);
    }
    c->fixtures.clear();
    if (c->ownBody) {
        b2->DestroyBody(c->ownBody);
        c->ownBody = nullptr;
    }
    c->builtOn = nullptr;
    c->builtSignature.clear();
}

void World::SyncJoint(Joint2D* j) {
    Rigidbody2D* own = j->attachedRigidbody();
    Rigidbody2D* other = j->connectedBody.get();
    // No handle at all means the joint hangs on the world. A handle whose body is gone or not
    // built makes the joint unwanted, so it does not turn into a world joint by itself.
    bool wanted = Live(j) && own && own->body && (!EngineAccess::Handle(&j->connectedBody) || (other && other->body));
    // Box2D can't change a joint's bodies, so a change at either end means destroying it and
    // building it again below.
    if (j->joint && (!wanted || j->builtA.get() != own || j->builtB.get() != other ||
                     j->connectedToWorld != (EngineAccess::Handle(&j->connectedBody) == nullptr)))
        DestroyJoint(j);
    if (!wanted) return;
    if (j->joint) {
        j->Refresh();
        return;
    }
    Vector2 worldA = j->transform()->TransformPoint(Vector3(j->anchor));
    Vector2 worldB;
    if (j->autoConfigureConnectedAnchor) {
        worldB = worldA;
        // Both anchors start at the same world point. The stored one is in the other body's space:
        // with that body at (4, 0), neither turned nor scaled, and worldA at (1, 0) it is (-3, 0).
        // With no other body it is the world point itself.
        j->connectedAnchor = other ? Vector2(other->transform()->InverseTransformPoint(Vector3(worldA))) : worldA;
    } else {
        worldB = other ? Vector2(other->transform()->TransformPoint(Vector3(j->connectedAnchor))) : j->connectedAnchor;
    }
    j->joint = j->Build(*b2, own->body, other ? other->body : groundBody, worldA, worldB);
    // When Build yields nothing, the component stays without a joint and the next Sync tries
    // again.
    if (!j->joint) return;
    j->joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(j);
    j->builtA = own;
    j->builtB = other;
    j->connectedToWorld = EngineAccess::Handle(&j->connectedBody) == nullptr;
    j->Refresh();
}

void World::DestroyJoint(Joint2D* j) {
    if (!j->joint) return;
    b2->DestroyJoint(j->joint);
    j->joint = nullptr;
}

// ---- stepping -----------------------------------------------------------------------------------

void World::Step(float dt) {
    // Besides making no sense as a step, zero would be divided by in PreStep and in the break
    // test.
    if (dt <= 0) return;
    Sync();
    PreStep(dt);
    // Keyed by Box2D's contact pointers, which it may free or reuse, so the notes are not carried
    // from one step into the next. They stay readable afterwards for MakeCollision and ContactsOf.
    impacts.clear();
    stepping = true;
    b2->Step(dt, velocityIterations, positionIterations);
    stepping = false;
    // Runs before any message goes out, so handlers find the transforms where the step left the
    // bodies.
    PostStep();
    // Joints that took more than their break force let go.
    std::vector<Ptr<Joint2D>> broken;
    for (auto& j : joints) {
        // An infinite break force marks a joint that does not break.
        if (!j || !j->joint || !std::isfinite(j->breakForce)) continue;
        // Box2D keeps impulses; multiplying by 1/dt makes a force of them. An impulse of 2 in a
        // step of 0.02 seconds is a force of 100.
        if (j->joint->GetReactionForce(1.0f / dt).Length() > j->breakForce) {
            DestroyJoint(j);
            broken.push_back(j);
        }
    }
    Dispatch();
    for (auto& j : broken) {
        if (!j) continue;
        std::vector<Ptr<Component>> receivers;
        for (const auto& comp : j->gameObject()->Components())
            if (dynamic_cast<PhysicsMessages*>(comp.get())) receivers.emplace_back(comp.get());
        // Handlers may destroy the joint or another receiver, so both are looked at again before
        // each call. The component itself is destroyed last.
        for (auto& r : receivers)
            if (r && j) dynamic_cast<PhysicsMessages*>(r.get())->OnJointBreak2D(j);
        if (j) kesh::Destroy(j.get());
    }
}

void World::PreStep(float dt) {
    for (auto& rb : bodies) {
        if (!rb || !rb->body) continue;
        b2Body* b = rb->body;
        rb->savedVelocity = FromB2(b->GetLinearVelocity());
        rb->savedAngular = b->GetAngularVelocity();
        if (rb->hasMoveTarget) {
            // The body is driven to its target by speed rather than placed there, so it meets
            // things on the way: from 1 to 1.5 in 0.02 seconds takes a speed of 25. PostStep puts
            // the saved speed back.
            b->SetLinearVelocity(ToB2((rb->moveTarget - FromB2(b->GetPosition())) / dt));
            b->SetAwake(true);
        }
        if (rb->hasRotateTarget) {
            float delta = Mathf::DeltaAngle(b->GetAngle() * Rad2Deg, rb->rotateTarget) * Deg2Rad;
            b->SetAngularVelocity(delta / dt);
            b->SetAwake(true);
        }
        // Comes after the move target, so a frozen axis wins over a requested move.
        b2Vec2 v = b->GetLinearVelocity();
        if (rb->constraints & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
        if (rb->constraints & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
    }
}

void World::PostStep() {
    for (auto& rb : bodies) {
        if (!rb || !rb->body) continue;
        b2Body* b = rb->body;
        if (rb->hasMoveTarget || rb->hasRotateTarget) {
            // A move lasts one step; the body keeps the speed it had.
            if (rb->hasMoveTarget) b->SetLinearVelocity(ToB2(rb->savedVelocity));
            if (rb->hasRotateTarget) b->SetAngularVelocity(rb->savedAngular);
            rb->hasMoveTarget = rb->hasRotateTarget = false;
        }
        b2Vec2 p = b->GetPosition();
        // The solver may still have pushed the body along a frozen axis; it goes back to the last
        // synced coordinate.
        if (rb->constraints & (RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezePositionY)) {
            if (rb->constraints & RigidbodyConstraints2D::FreezePositionX) p.x = rb->syncedPosition.x;
            if (rb->constraints & RigidbodyConstraints2D::FreezePositionY) p.y = rb->syncedPosition.y;
            b->SetTransform(p, b->GetAngle());
        }
        if (b->GetType() == b2_staticBody) continue;
        float angle = b->GetAngle();
        // Measured from the last pose written, not from the last step, so slow drift adds up: at
        // 0.000004 per step the transform is updated on the third step.
        if (Vector2::Distance(FromB2(p), rb->syncedPosition) <= PoseEpsilon && std::fabs(angle - rb->syncedAngle) <= PoseEpsilon) continue;
        Transform* t = rb->transform();
        // Box2D knows nothing of depth, so the object's own z is kept.
        float z = t->position().z;
        t->SetPosition({p.x, p.y, z});
        if (std::fabs(angle - rb->syncedAngle) > PoseEpsilon) t->SetRotation(Quaternion::Euler(0, 0, angle * Rad2Deg));
        // Reading the pose back brings the angle into PoseOf's range. A body that has turned to
        // 7.0 radians is stored as about 0.717, and the next SyncBody sees no false move.
        Pose2D now = PoseOf(t);
        rb->syncedPosition = now.position;
        rb->syncedAngle = now.angle;
        // What the transform now says is where the body is.
        b->SetTransform(ToB2(now.position), now.angle);
    }
}

// ---- contacts -----------------------------------------------------------------------------------

bool World::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    if (!b2ContactFilter::ShouldCollide(fa, fb)) return false;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || a == b) return false;
    int la = std::clamp<int>(a->gameObject()->layer, 0, 31), lb = std::clamp<int>(b->gameObject()->layer, 0, 31);
    // Either row can forbid the contact. Layers outside 0 to 31 are treated as the nearest valid
    // one.
    if (!(layerMasks[la] & (1 << lb)) || !(layerMasks[lb] & (1 << la))) return false;
    auto key = physics::PairKey(a->GetInstanceID(), b->GetInstanceID());
    return !ignoredPairs.contains({key.first, key.second});
}

void World::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    // No points in the old manifold means that the shapes have just met. The speed is taken now
    // because the solver is about to change it. Continuous collision can bring the same contact
    // here again within a step, and the first reading is kept.
    if (oldManifold->pointCount != 0 || impacts.contains(contact)) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    b2Vec2 at = contact->GetManifold()->pointCount > 0 ? wm.points[0] : contact->GetFixtureA()->GetBody()->GetPosition();
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    impacts[contact].relativeVelocity = b->GetLinearVelocityFromWorldPoint(at) - a->GetLinearVelocityFromWorldPoint(at);
}

void World::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    Impact& i = impacts[contact];
    // Contacts that lasted from earlier steps were not noted in PreSolve, so their relative speed
    // is taken here, after solving.
    if (i.relativeVelocity == b2Vec2_zero && i.normalImpulse[0] == 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        b2Vec2 at = contact->GetManifold()->pointCount > 0 ? wm.points[0] : contact->GetFixtureA()->GetBody()->GetPosition();
        i.relativeVelocity = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                             contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at);
    }
    // Added up because a contact may be solved more than once in a step: 0.3 and then 0.1 give
    // 0.4.
    for (int k = 0; k < impulse->count && k < b2_maxManifoldPoints; ++k) i.normalImpulse[k] += impulse->normalImpulses[k];
}

void World::Dispatch() {
    std::map<std::pair<int, int>, Pair> now;
    for (b2Contact* ct = b2->GetContactList(); ct; ct = ct->GetNext()) {
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        Collider2D* a = ColliderOf(ct->GetFixtureA());
        Collider2D* b = ColliderOf(ct->GetFixtureB());
        if (!a || !b || a == b) continue;
        // Lower ID first, so a pair has one key whichever side Box2D calls A, and several fixtures
        // touching between the same two colliders make one entry.
        if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
        Pair& p = now[{a->GetInstanceID(), b->GetInstanceID()}];
        p.a = a;
        p.b = b;
        // One sensor contact makes the whole pair a trigger pair, which gets trigger messages
        // instead of collision messages.
        p.trigger = p.trigger || ct->GetFixtureA()->IsSensor() || ct->GetFixtureB()->IsSensor();
    }
    struct Event {
        std::pair<int, int> key;
        Pair pair;
        Phase phase;
    };
    std::vector<Event> events;
    // With {3, 7} kept from the last step and {3, 7} and {7, 9} touching now, the first is a Stay
    // and the second an Enter. A kept pair that is missing now becomes an Exit.
    for (auto& [key, p] : now) events.push_back({key, p, touching.contains(key) ? Stay : Enter});
    for (auto& [key, p] : touching)
        if (!now.contains(key)) events.push_back({key, p, Exit});
    // Replaced before any message goes out, so that handlers asking Touching get the new state and
    // EndContactsOf, called from within a handler, works on the current pairs.
    touching = std::move(now);
    if (Quiet()) return;
    for (Event& e : events) {
        if (!e.pair.a || !e.pair.b) continue;
        // A message may have ended the contact already.
        if (e.phase != Exit && !touching.contains(e.key)) continue;
        Deliver(e.pair.a, e.pair.b, e.phase, e.pair.trigger, e.phase != Exit);
        // The first delivery may have destroyed either collider, so both are checked again. Exit
        // carries no contact points.
        if (e.pair.a && e.pair.b) Deliver(e.pair.b, e.pair.a, e.phase, e.pair.trigger, e.phase != Exit);
    }
}

void World::EndContactsOf(Collider2D* c) {
    std::vector<Pair> ended;
    for (auto it = touching.begin(); it != touching.end();) {
        if (EngineAccess::Raw(&it->second.a) == c || EngineAccess::Raw(&it->second.b) == c) {
            // Pairs are taken out of `touching` before any handler runs. A handler that leads back
            // here finds them gone, and the next Dispatch does not send a second Exit.
            ended.push_back(it->second);
            it = touching.erase(it);
        } else {
            ++it;
        }
    }
    if (Quiet()) return;
    for (Pair& p : ended) {
        if (!p.a || !p.b) continue;
        Deliver(p.a, p.b, Exit, p.trigger, false);
        if (p.a && p.b) Deliver(p.b, p.a, Exit, p.trigger, false);
    }
}

Collision2D World::MakeCollision(Collider2D* self, Collider2D* other, bool withContacts) {
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    if (!withContacts) return col;
    bool first = true;
    for (b2Fixture* f : self->fixtures) {
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* ct = e->contact;
            if (!ct->IsTouching()) continue;
            // The contact list belongs to the body, which may carry fixtures of several colliders,
            // so contacts are narrowed down to this fixture and the other collider.
            bool selfIsA = ct->GetFixtureA() == f && ColliderOf(ct->GetFixtureB()) == other;
            bool selfIsB = ct->GetFixtureB() == f && ColliderOf(ct->GetFixtureA()) == other;
            if (!selfIsA && !selfIsB) continue;
            b2WorldManifold wm;
            ct->GetWorldManifold(&wm);
            auto found = impacts.find(ct);
            b2Vec2 rel;
            int count = ct->GetManifold()->pointCount;
            if (found != impacts.end()) {
                rel = found->second.relativeVelocity;
            } else {
                b2Vec2 at = count > 0 ? wm.points[0] : f->GetBody()->GetPosition();
                rel = ct->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                      ct->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at);
            }
            // `rel` is B relative to A; the receiver wants other relative to itself.
            Vector2 relative = selfIsA ? FromB2(rel) : -FromB2(rel);
            // Box2D's normal points from A to B, the message's from the other collider to the
            // receiver. A box that is A and rests on B has (0, -1) from Box2D and receives (0, 1).
            Vector2 normal = selfIsA ? -FromB2(wm.normal) : FromB2(wm.normal);
            if (first) col.relativeVelocity = relative, first = false;
            for (int k = 0; k < count; ++k) {
                ContactPoint2D cp;
                cp.point = FromB2(wm.points[k]);
                cp.normal = normal;
                cp.separation = wm.separations[k];
                cp.normalImpulse = found != impacts.end() ? found->second.normalImpulse[k] : ct->GetManifold()->points[k].normalImpulse;
                cp.relativeVelocity = relative;
                cp.collider = other;
                cp.otherCollider = self;
                col.contacts.push_back(cp);
            }
        }
    }
    return col;
}

void World::Deliver(Collider2D* self, Collider2D* other, int phase, bool trigger, bool withContacts) {
    std::vector<GameObject*> targets{self->gameObject()};
    // When the collider sits on a child of the rigid body's object, both objects are told, the
    // collider's own first.
    if (Rigidbody2D* rb = self->attachedRigidbody(); rb && rb->gameObject() != self->gameObject()) targets.push_back(rb->gameObject());
    Collision2D col;
    if (!trigger) col = MakeCollision(self, other, withContacts);
    // Weak references notice when a handler destroys one of the colliders, and delivery then
    // stops.
    Ptr<Collider2D> selfPtr(self), otherPtr(other);
    for (GameObject* go : targets) {
        // Collected before the first call, because a handler may add components to the object or
        // remove them.
        std::vector<Ptr<Component>> receivers;
        for (const auto& comp : go->Components())
            if (dynamic_cast<PhysicsMessages*>(comp.get())) receivers.emplace_back(comp.get());
        for (auto& r : receivers) {
            if (!r || !selfPtr || !otherPtr) return;
            auto* m = dynamic_cast<PhysicsMessages*>(r.get());
            if (trigger) {
                if (phase == Enter)
                    m->OnTriggerEnter2D(other);
                else if (phase == Stay)
                    m->OnTriggerStay2D(other);
                else
                    m->OnTriggerExit2D(other);
            } else {
                if (phase == Enter)
                    m->OnCollisionEnter2D(col);
                else if (phase == Stay)
                    m->OnCollisionStay2D(col);
                else
                    m->OnCollisionExit2D(col);
            }
        }
    }
}

// Works from `touching`, so it describes the state at the last Dispatch, less any pairs ended
// since. Trigger pairs have no contact points to give and are passed over.
std::vector<ContactPoint2D> World::ContactsOf(const Collider2D* c) {
    std::vector<ContactPoint2D> out;
    for (auto& [key, p] : touching) {
        if (p.trigger || !p.a || !p.b) continue;
        Collider2D* self = p.a.get() == c ? p.a.get() : p.b.get() == c ? p.b.get() : nullptr;
        if (!self) continue;
        Collider2D* other = self == p.a.get() ? p.b.get() : p.a.get();
        for (auto& cp : MakeCollision(self, other, true).contacts) out.push_back(cp);
    }
    return out;
}

// A null `b` asks whether `a` touches anything at all. Trigger pairs count.
bool World::Touching(const Collider2D* a, const Collider2D* b) {
    for (auto& [key, p] : touching) {
        if (!p.a || !p.b) continue;
        if ((p.a.get() == a && (!b || p.b.get() == b)) || (p.b.get() == a && (!b || p.a.get() == b))) return true;
    }
    return false;
}

// ---- queries ------------------------------------------------------------------------------------

bool World::Accepts(const Collider2D& c, int layerMask) const {
    if (!Live(&c)) return false;
    // This switch affects queries alone; trigger contacts and their messages go on without it.
    if (!hitTriggers && c.isTrigger) return false;
    int layer = std::clamp<int>(c.gameObject()->layer, 0, 31);
    return (layerMask & (1 << layer)) != 0;
}

namespace {
// Sorting makes results independent of Box2D's internal order. It must come before unique, which
// drops only neighbouring duplicates, as left by a collider with several fixtures.
void SortById(std::vector<Collider2D*>& list) {
    std::sort(list.begin(), list.end(), [](Collider2D* a, Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    list.erase(std::unique(list.begin(), list.end()), list.end());
}
}  // namespace

std::vector<Collider2D*> World::QueryPoint(Vector2 p, int layerMask) {
    struct Callback : b2QueryCallback {
        b2Vec2 point;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            // The box query yields fixtures whose bounds are near; TestPoint then decides exactly.
            // Edge shapes have no inside, so segments are not found by a point.
            if (Collider2D* c = ColliderOf(f); c && f->TestPoint(point)) found.push_back(c);
            return true;
        }
    } cb;
    cb.point = ToB2(p);
    b2AABB box;
    box.lowerBound = cb.point - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = cb.point + b2Vec2(1e-4f, 1e-4f);
    b2->QueryAABB(&cb, box);
    std::erase_if(cb.found, [&](Collider2D* c) { return !Accepts(*c, layerMask); });
    SortById(cb.found);
    return cb.found;
}

std::vector<Collider2D*> World::QueryShape(const b2Shape& shape, const b2Transform& xf, int layerMask) {
    struct Callback : b2QueryCallback {
        const b2Shape* shape;
        b2Transform xf;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!c) return true;
            // A fixture's shape may have several children. One overlap is enough, and returning
            // true lets the query go on to other fixtures.
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
                if (b2TestOverlap(shape, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) {
                    found.push_back(c);
                    break;
                }
            return true;
        }
    } cb;
    cb.shape = &shape;
    cb.xf = xf;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    b2->QueryAABB(&cb, box);
    std::erase_if(cb.found, [&](Collider2D* c) { return !Accepts(*c, layerMask); });
    SortById(cb.found);
    return cb.found;
}

}  // namespace kesh::physics

namespace kesh::physics {
// Makes Box2D ask ShouldCollide again for existing contacts and look for new pairs at the next
// step. Without it, changed masks or ignored pairs would not reach shapes that already overlap.
void World::Refilter() {
    for (b2Body* b = b2->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}
}  // namespace kesh::physics
