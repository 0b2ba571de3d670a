// Rigid bodies and joints: body kinds, moves, constraints, and joints that hold bodies together.

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// Counts the break messages of a joint. It is placed on the object that carries the joint.
class BreakLog : public MonoBehaviour, public PhysicsMessages {
    KESH_OBJECT(BreakLog, MonoBehaviour)
public:
    int breaks = 0;
    void OnJointBreak2D(Joint2D*) override { ++breaks; }
};

class PhysicsBodies : public EngineTest {
protected:
    // Makes a body with a 0.5 by 0.5 box. The body is dynamic unless told otherwise, so a test
    // without other support for it has to set gravityScale to 0 to keep it from falling. Tests
    // change size, mass and joints before the first step, so the simulation starts with the final
    // values.
    static Rigidbody2D* Body(const char* name, Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(at));
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->bodyType = type;
        go->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        return rb;
    }
};

TEST_F(PhysicsBodies, BodyKindsAndSettingsDecideHowTheyMove) {
    struct Case {
        const char* what;
        RigidbodyType2D type;
        float gravityScale;
        Vector2 velocity;
        int constraints;
        // The displacement after one second, not a position: the loop subtracts the start x. Free
        // fall gives 0.5 * 9.81 * 1 = 4.9, and half the gravity scale gives 2.45.
        Vector2 after1s;
    } cases[] = {
        {"dynamic falls 4.9 m", RigidbodyType2D::Dynamic, 1, {0, 0}, 0, {0, -4.9f}},
        {"half gravity", RigidbodyType2D::Dynamic, 0.5f, {0, 0}, 0, {0, -2.45f}},
        {"no gravity keeps its speed", RigidbodyType2D::Dynamic, 0, {2, 0}, 0, {2, 0}},
        {"frozen x", RigidbodyType2D::Dynamic, 0, {2, 1}, RigidbodyConstraints2D::FreezePositionX, {0, 1}},
        {"kinematic ignores gravity", RigidbodyType2D::Kinematic, 1, {1, 0}, 0, {1, 0}},
        {"static stays", RigidbodyType2D::Static, 1, {0, 0}, 0, {0, 0}},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rigidbody2D* rb = Body(c.what, {x, 0}, c.type);
        rb->gravityScale = c.gravityScale;
        rb->constraints = c.constraints;
        rb->SetVelocity(c.velocity);
        StepSeconds(1);
        Vector3 p = rb->transform()->position();
        // Gravity is integrated step by step: allow a step's worth of error.
        EXPECT_NEAR(p.x - x, c.after1s.x, 0.1f);
        EXPECT_NEAR(p.y, c.after1s.y, 0.12f);
        Destroy(rb->gameObject());
        // Each case starts 100 units further on, so bodies of different cases cannot touch.
        x += 100;
    }
    EXPECT_NEAR(Physics2D::gravity().y, -9.81f, 1e-4f);
}

TEST_F(PhysicsBodies, CollidersFollowTheBodyTheyBelongToAsBodiesComeAndGo) {
    // A child collider moves with the body on its parent; without a body it stays put.
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition({2, 0, 0});
    child->AddComponent<CircleCollider2D>();
    // Gives the new collider a few frames to enter the physics world before the query.
    Step(5);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0})->gameObject(), child);
    auto* rb = parent->AddComponent<Rigidbody2D>();
    StepSeconds(1);
    // A second of fall is about 4.9 units, so -3 leaves a wide margin. The point query then shows
    // that the collider itself moved, and not just the transform.
    EXPECT_LT(child->transform()->position().y, -3);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    EXPECT_EQ(child->GetComponent<Collider2D>()->attachedRigidbody(), rb);
    Destroy(rb);
    // The removal gets a frame to take effect before the height is read; otherwise the body could
    // still be moving the child.
    Step();
    float y = child->transform()->position().y;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(child->transform()->position().y, y);
    EXPECT_EQ(child->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    // The collider has to be found where the body left it, and not at its old place (2,0).
    EXPECT_NE(Physics2D::OverlapPoint({2, y}), nullptr);
}

// The platform is 6 wide around x = 0, so the crate at -1 and the ball at 1 land on it, while the
// body at 20 falls past. The mask 1 << 8 matches layer 8, which only the crate has.
TEST_F(PhysicsBodies, APlatformListsTheBodiesOnItThroughItsFilter) {
    Rigidbody2D* platform = Body("Platform", {0, 0}, RigidbodyType2D::Kinematic);
    platform->GetComponent<BoxCollider2D>()->size = {6, 0.5f};
    Rigidbody2D* crate = Body("Crate", {-1, 1});
    crate->gameObject()->layer = 8;
    Body("Ball", {1, 1});
    Body("Away", {20, 1});
    StepSeconds(1.5f);
    struct Case {
        ContactFilter2D filter;
        size_t bodies;
    } cases[] = {{{}, 2},
                 {[] {
                      ContactFilter2D f;
                      f.useLayerMask = true;
                      f.layerMask = 1 << 8;
                      return f;
                  }(),
                  1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodies);
        EXPECT_EQ(platform->GetTouchingBodies(c.filter).size(), c.bodies);
    }
    std::vector<ContactPoint2D> points;
    // The third argument caps the result: four contact points exist, but three are returned.
    // Bodies are counted once each, whereas contacts are counted by point.
    EXPECT_EQ(platform->GetContacts({}, points, 3), 3);
    EXPECT_EQ(points.size(), 3u);
    EXPECT_EQ(platform->GetContacts({}, points), 4);  // two corners of each box
}

TEST_F(PhysicsBodies, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    // Between two dynamic bodies only continuous detection sees a hit that falls between steps.
    struct Case {
        CollisionDetectionMode2D mode;
        bool passes;
    } cases[] = {{CollisionDetectionMode2D::Discrete, true}, {CollisionDetectionMode2D::Continuous, false}};
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody2D* wall = Body("Wall", {5, y});
        wall->gravityScale = 0;
        // The wall must be dynamic for this test, so a large mass and no gravity keep it in place
        // when it is hit.
        wall->mass = 1000;
        wall->GetComponent<BoxCollider2D>()->size = {0.05f, 4};
        Rigidbody2D* shot = Body("Shot", {0, y});
        shot->gravityScale = 0;
        shot->GetComponent<BoxCollider2D>()->size = {0.1f, 0.1f};
        shot->collisionDetectionMode = c.mode;
        // At 400 units a second a step of 0.02 s covers 8 units. A discrete body goes from 0 to 8
        // without ever overlapping the wall at 5, which is just 0.05 thick.
        shot->SetVelocity({400, 0});
        StepSeconds(0.2f);
        EXPECT_EQ(shot->position().x > 5, c.passes);
        // The walls are 4 high, so lanes 20 apart do not meet.
        y += 20;
    }
}

TEST_F(PhysicsBodies, MovePositionReachesTheTargetInOneStepAndPushes) {
    Rigidbody2D* pusher = Body("Pusher", {0, 0}, RigidbodyType2D::Kinematic);
    Rigidbody2D* crate = Body("Crate", {1, 0});
    crate->gravityScale = 0;
    Step(2);
    pusher->MovePosition({0.3f, 0});
    // Simulate is called directly so that exactly one step runs after the move request.
    Physics2D::Simulate(0.02f);
    EXPECT_NEAR(pusher->transform()->position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(pusher->velocity().x, 0, 1e-4f);  // the move does not leave speed behind
    // Each pass asks for a target 0.05 ahead, so 40 passes add 2 and take the pusher from 0.3 to
    // about 2.3. The crate began at 1, so being beyond 2.2 means that it was pushed along and not
    // passed through.
    for (int i = 0; i < 40; ++i) {
        pusher->MovePosition(pusher->position() + Vector2{0.05f, 0});
        Physics2D::Simulate(0.02f);
    }
    EXPECT_GT(crate->transform()->position().x, 2.2f);
    // A transform moved by hand moves the body with it.
    crate->transform()->SetPosition({50, 5, 0});
    Physics2D::Simulate(0.02f);
    EXPECT_NEAR(crate->position().x, 50, 0.1f);
}

// The link sits at local -0.5 of the lower body, which is world x = 1.5 and so local 0.5 of the
// upper one. The connected anchor is not set here; the joint works it out from how the bodies
// stand.
TEST_F(PhysicsBodies, HingeKeepsTwoBodiesTogether) {
    // A pendulum of two links: the first hangs from a world point, the second from its end.
    Rigidbody2D* upper = Body("Upper", {1, 0});
    Rigidbody2D* lower = Body("Lower", {2, 0});
    auto* top = upper->gameObject()->AddComponent<HingeJoint2D>();
    top->anchor = {-1, 0};  // the world point (0, 0)
    auto* link = lower->gameObject()->AddComponent<HingeJoint2D>();
    link->connectedBody = upper;
    link->anchor = {-0.5f, 0};
    StepSeconds(3);
    ASSERT_TRUE(top->IsBuilt());
    ASSERT_TRUE(link->IsBuilt());
    // A hinge holds if its two anchor points stay together in world space. The tolerance of 0.02
    // allows for the small error a solver leaves.
    Vector2 pivot = upper->transform()->TransformPoint(Vector3(top->anchor));
    EXPECT_NEAR(pivot.x, 0, 0.02f);
    EXPECT_NEAR(pivot.y, 0, 0.02f);
    Vector2 own = lower->transform()->TransformPoint(Vector3(link->anchor));
    Vector2 other = upper->transform()->TransformPoint(Vector3(link->connectedAnchor));
    EXPECT_LT(Vector2::Distance(own, other), 0.02f);
    // It swung down: both are below the pivot by now at some point of the swing.
    EXPECT_LT(lower->transform()->position().y, -0.1f);
    // Without the joint the lower link falls away.
    Destroy(link);
    StepSeconds(1);
    // Measured from fixed local points, because the joint and its anchors are gone.
    EXPECT_GT(Vector2::Distance(lower->transform()->TransformPoint({-0.5f, 0, 0}), upper->transform()->TransformPoint({0.5f, 0, 0})), 0.5f);
}

// The load is 2 * 9.81 = 19.6 N, so a limit of 5 gives way while 1000 and infinity hold. A broken
// joint sends one message and is removed, and the weight then falls about 4.9 units in a second,
// well below -1.
TEST_F(PhysicsBodies, AJointPulledHarderThanItsBreakForceLetsGoOnce) {
    struct Case {
        float breakForce;
        bool breaks;
    } cases[] = {{Physics2D::Infinity, false}, {1000, false}, {5, true}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakForce);
        Rigidbody2D* weight = Body("Weight", {x, 0});
        weight->mass = 2;  // about 20 N hanging from the hinge
        // The joint may be destroyed during the steps. Ptr then tests as false, which a raw
        // pointer would not.
        Ptr<HingeJoint2D> hinge = weight->gameObject()->AddComponent<HingeJoint2D>();
        hinge->breakForce = c.breakForce;
        auto* log = weight->gameObject()->AddComponent<BreakLog>();
        StepSeconds(1);
        EXPECT_EQ(log->breaks, c.breaks ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(hinge), !c.breaks);
        EXPECT_EQ(weight->position().y < -1, c.breaks);
        x += 10;
    }
}

TEST_F(PhysicsBodies, JointKindsHoldTheirConstraint) {
    struct Case {
        const char* what;
        // The measuring functions are called with the hung body as a and the anchor as b. The
        // expected relative offset is therefore anchor minus hung, 0 - 1.5 = -1.5.
        float (*measure)(Rigidbody2D* a, Rigidbody2D* b, Joint2D* j);
        Joint2D* (*make)(GameObject* go);
        float expected, tolerance;
    } cases[] = {
        {"distance keeps 1.5", [](Rigidbody2D* a, Rigidbody2D* b, Joint2D*) { return Vector2::Distance(a->position(), b->position()); },
         [](GameObject* go) -> Joint2D* { return go->AddComponent<DistanceJoint2D>(); }, 1.5f, 0.02f},
        {"fixed keeps 1.5", [](Rigidbody2D* a, Rigidbody2D* b, Joint2D*) { return Vector2::Distance(a->position(), b->position()); },
         [](GameObject* go) -> Joint2D* { return go->AddComponent<FixedJoint2D>(); }, 1.5f, 0.02f},
        {"slider keeps the line y = 0 between them",
         [](Rigidbody2D* a, Rigidbody2D* b, Joint2D*) { return b->position().y - a->position().y; },
         [](GameObject* go) -> Joint2D* { return go->AddComponent<SliderJoint2D>(); }, 0, 0.02f},
        {"relative keeps the offset", [](Rigidbody2D* a, Rigidbody2D* b, Joint2D*) { return b->position().x - a->position().x; },
         [](GameObject* go) -> Joint2D* { return go->AddComponent<RelativeJoint2D>(); }, -1.5f, 0.05f},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The kinematic anchor does not fall, so gravity pulls on the hung body alone and the
        // joint has to carry it. The distance case may swing, so its length is measured and not
        // its position.
        Rigidbody2D* anchor = Body("Anchor", {x, 0}, RigidbodyType2D::Kinematic);
        Rigidbody2D* hung = Body("Hung", {x + 1.5f, 0});
        Joint2D* j = c.make(hung->gameObject());
        // The other body has to be set before the first step, when the joint is built from the
        // current positions.
        j->connectedBody = anchor;
        StepSeconds(1.5f);
        ASSERT_TRUE(j->IsBuilt());
        EXPECT_NEAR(c.measure(hung, anchor, j), c.expected, c.tolerance);
        x += 100;
    }
}

TEST_F(PhysicsBodies, SpringHangsItsBodyBelowTheRestLengthByItsSag) {
    // Stiffness m(2 pi f)^2 stretches by g / (2 pi f)^2 under gravity: 0.248 at 1 Hz.
    Rigidbody2D* anchor = Body("Anchor", {0, 0}, RigidbodyType2D::Kinematic);
    Rigidbody2D* hung = Body("Hung", {0, -1});
    auto* spring = hung->gameObject()->AddComponent<SpringJoint2D>();
    spring->connectedBody = anchor;
    spring->autoConfigureConnectedAnchor = false;  // hang from the anchor's centre
    spring->autoConfigureDistance = false;
    // The body starts 1 below the anchor, exactly at the rest length, so the whole change in
    // height is sag. The mass cancels out of the formula and need not be set.
    spring->distance = 1;
    spring->frequency = 1;
    // A ratio of 1 is critical damping: the body settles without swinging on, and six seconds are
    // ample for that.
    spring->dampingRatio = 1;
    StepSeconds(6);
    EXPECT_NEAR(hung->position().y, -1.248f, 0.03f);
    EXPECT_NEAR(hung->position().x, 0, 0.01f);
}

TEST_F(PhysicsBodies, TargetJointPullsTowardsItsTarget) {
    Rigidbody2D* rb = Body("Dragged", {0, 0});
    // Without gravity the soft pull has no load to carry, so the body can come to rest on the
    // target itself and not below it.
    rb->gravityScale = 0;
    auto* j = rb->gameObject()->AddComponent<TargetJoint2D>();
    StepSeconds(1);
    // Built at the first step with its target where the anchor was; then the target moves.
    ASSERT_TRUE(j->IsBuilt());
    EXPECT_EQ(j->target, Vector2(0, 0));
    // The target is changed on a joint that is already built, so the new value has to be picked up
    // while it runs.
    j->target = {3, 2};
    StepSeconds(2);
    EXPECT_NEAR(rb->position().x, 3, 0.05f);
    EXPECT_NEAR(rb->position().y, 2, 0.05f);
}

// The motor turns at 90 degrees a second, so one second gives about 90; the tolerance of 5 leaves
// room for it to get up to speed. A further second would lead to 180, but the limit stops the
// wheel at 120. Limits are switched on while the joint is running, so this also checks that a live
// joint takes the change.
TEST_F(PhysicsBodies, HingeMotorTurnsAndLimitsStopIt) {
    Rigidbody2D* wheel = Body("Wheel", {0, 0});
    wheel->gravityScale = 0;
    auto* h = wheel->gameObject()->AddComponent<HingeJoint2D>();
    h->useMotor = true;
    h->motor.motorSpeed = 90;
    StepSeconds(1);
    EXPECT_NEAR(wheel->rotation(), 90, 5);
    h->useLimits = true;
    h->limits.min = 0;
    h->limits.max = 120;
    StepSeconds(1);
    EXPECT_NEAR(wheel->rotation(), 120, 3);
}

}  // namespace
}  // namespace kesh::test

// Registration stands at global scope, outside the namespaces, and therefore uses the full name.
KESH_TYPE(kesh::test::BreakLog) {}
