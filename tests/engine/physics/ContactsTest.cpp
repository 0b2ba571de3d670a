// Contact and trigger messages: enter once, stay at every step, exit when the contact ends.

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionEvents2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// Writes "<Hook>@<fixed step number>" for every message it gets.
class ContactLog : public MonoBehaviour, public PhysicsMessages {
    KESH_OBJECT(ContactLog, MonoBehaviour)
public:
    struct Entry {
        std::string hook;
        int step;
        std::string other;
    };
    std::vector<Entry> entries;
    std::vector<Collision2D> collisions;

    void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
    // Logs first, then keeps a copy of the whole collision, because an entry holds only the other
    // object's name and the tests read normals, points and speeds after stepping has ended.
    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", c.collider), collisions.push_back(c); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider); }

    int Count(const std::string& hook) const {
        int n = 0;
        for (auto& e : entries) n += e.hook == hook;
        return n;
    }

private:
    // Turns the fixed clock into a step number, so that messages from consecutive steps differ by
    // exactly one. A null collider is logged as "none".
    void Note(const char* hook, Collider2D* other) {
        // Adding 0.5 before the cast rounds to the nearest step: a quotient of 6.9999 from
        // floating-point division gives 7, where plain truncation would give 6 and break the
        // checks for consecutive steps.
        int step = static_cast<int>(Time::fixedTime() / Time::fixedDeltaTime() + 0.5);
        entries.push_back({hook, step, other ? other->gameObject()->name : "none"});
    }
};

// Counts the authored calls it receives.
class HitCounter : public MonoBehaviour {
    KESH_OBJECT(HitCounter, MonoBehaviour)
public:
    int hits = 0, exits = 0;
    void Hit() { ++hits; }
    void Left() { ++exits; }
};

GameObject* Body(const char* name, Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(Vector3(at));
    go->AddComponent<Rigidbody2D>()->bodyType = type;
    return go;
}

// Gives the object a collider and returns it. A box takes the full width and height, while another
// shape takes half of size.x as its radius and ignores size.y, so {0.5, 0.5} makes a circle of
// radius 0.25.
template <class C>
C* Shape(GameObject* go, Vector2 size, bool trigger = false) {
    auto* c = go->AddComponent<C>();
    if constexpr (std::is_same_v<C, BoxCollider2D>)
        c->size = size;
    else
        c->radius = size.x * 0.5f;
    c->isTrigger = trigger;
    return c;
}

class PhysicsContacts : public EngineTest {};

// The area spans y from -0.5 to 0.5 and the ball has radius 0.25, so they overlap while the ball's
// centre is between 0.75 and -0.75. Only the ball has a Rigidbody2D, yet both objects must be told
// of the contact.
TEST_F(PhysicsContacts, FallingBodyEntersStaysInAndLeavesTrigger) {
    auto* area = GameObject::Create("Area");
    Shape<BoxCollider2D>(area, {4, 1}, true);
    auto* areaLog = area->AddComponent<ContactLog>();
    auto* ball = Body("Ball", {0, 2});
    Shape<CircleCollider2D>(ball, {0.5f, 0.5f});
    auto* ballLog = ball->AddComponent<ContactLog>();

    StepSeconds(3);

    for (ContactLog* log : {areaLog, ballLog}) {
        SCOPED_TRACE(log->gameObject()->name);
        ASSERT_EQ(log->Count("TriggerEnter"), 1);
        ASSERT_EQ(log->Count("TriggerExit"), 1);
        EXPECT_EQ(log->Count("CollisionEnter"), 0);
        // Enter, then one stay at every step while inside, then exit, with no gaps.
        auto& e = log->entries;
        // Guards the indexing below: with three or more entries there is at least one between
        // enter and exit, and e.size() - 2 can't wrap round below zero.
        ASSERT_GE(e.size(), 3u);
        EXPECT_EQ(e.front().hook, "TriggerEnter");
        EXPECT_EQ(e.back().hook, "TriggerExit");
        for (size_t i = 1; i + 1 < e.size(); ++i) {
            EXPECT_EQ(e[i].hook, "TriggerStay");
            EXPECT_EQ(e[i].step, e[i - 1].step + 1) << "at " << i;
        }
        EXPECT_EQ(e.back().step, e[e.size() - 2].step + 1);
    }
    EXPECT_EQ(areaLog->entries.front().other, "Ball");
    EXPECT_EQ(ballLog->entries.front().other, "Area");
    // The trigger does not stop the fall.
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

// The floor has a collider but no Rigidbody2D, and it still receives the collision messages. Its
// top is at -1 + 0.5 = -0.5 and the box has half height 0.5, so the box comes to rest with its
// centre at y = 0.
TEST_F(PhysicsContacts, BoxLandsOnFloorWithOneEnterAndUpwardNormal) {
    auto* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -1, 0});
    Shape<BoxCollider2D>(floor, {10, 1});
    auto* box = Body("Box", {0, 2});
    Shape<BoxCollider2D>(box, {1, 1});
    auto* log = box->AddComponent<ContactLog>();
    auto* floorLog = floor->AddComponent<ContactLog>();

    StepSeconds(3);

    EXPECT_EQ(log->Count("CollisionEnter"), 1);
    EXPECT_EQ(log->Count("CollisionExit"), 0);
    EXPECT_GT(log->Count("CollisionStay"), 10);
    EXPECT_EQ(floorLog->Count("CollisionEnter"), 1);
    // Resting on the floor's top face (y = -0.5) with its half height above it.
    EXPECT_NEAR(box->transform()->position().y, 0.0f, 0.05f);
    ASSERT_EQ(log->collisions.size(), 1u);
    const Collision2D& c = log->collisions[0];
    // Seen from the receiver, gameObject() is the other party and otherCollider is the receiver's
    // own collider, as this log sits on the box.
    EXPECT_EQ(c.gameObject(), floor);
    EXPECT_EQ(c.otherCollider->gameObject(), box);
    ASSERT_GT(c.contactCount(), 0);
    // The normal points from the other object towards the receiver: up for the box, and down in
    // the floor's own copy checked below.
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(c.GetContact(0).point.y, -0.5f, 0.05f);
    // It hit the floor at the speed of a 2.5 m fall, about 7 m/s; the floor moves up relative to it.
    EXPECT_GT(c.relativeVelocity.y, 5.0f);
    EXPECT_EQ(floorLog->collisions[0].GetContact(0).normal.y < 0, true);
    EXPECT_TRUE(box->GetComponent<Collider2D>()->IsTouching(floor->GetComponent<Collider2D>()));
}

// Both ways of removing the ball must end the contact for the area, which stays alive. The second
// round reuses the same names and place, so each round clears away its objects at the end.
TEST_F(PhysicsContacts, DisablingOrDestroyingAnObjectInsideSendsExitToTheOtherSide) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "disable");
        auto* area = GameObject::Create("Area");
        Shape<BoxCollider2D>(area, {4, 4}, true);
        auto* log = area->AddComponent<ContactLog>();
        auto* ball = Body("Ball", {0, 0});
        // Without gravity the ball stays inside the area, so the exit can come only from disabling
        // or destroying it.
        ball->GetComponent<Rigidbody2D>()->gravityScale = 0;
        Shape<CircleCollider2D>(ball, {0.5f, 0.5f});
        Step(3);
        ASSERT_EQ(log->Count("TriggerEnter"), 1);
        if (destroy)
            Destroy(ball);
        else
            ball->SetActive(false);
        Step(3);
        EXPECT_EQ(log->Count("TriggerExit"), 1);
        EXPECT_EQ(log->entries.back().hook, "TriggerExit");
        // The exit must still carry a usable collider: Note reads the ball's name through it, even
        // in the round where the ball was destroyed.
        EXPECT_EQ(log->entries.back().other, "Ball");
        Destroy(area);
        if (!destroy) Destroy(ball);
        Step();
    }
}

TEST_F(PhysicsContacts, CollisionMatrixFromSettingsLetsLayersPassThrough) {
    WriteContent("Resources/PhysicsSettings.json",
                 R"({"type": "PhysicsSettings", "fields": {"layers": ["Default", "", "", "", "", "", "", "", "Game", "Ground"],
                     "ignoredLayerPairs": ["Game/Ground"]}})");
    // A layer's number is its position in the list, counting empty names: seven of them follow
    // Default at 0, which puts Game at 8 and Ground at 9.
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 9);
    EXPECT_EQ(LayerMask::GetMask({"Game", "Ground", "Nothing"}), (1 << 8) | (1 << 9));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    struct Case {
        int boxLayer;
        bool fallsThrough;
    } cases[] = {{8, true}, {0, false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxLayer);
        auto* floor = GameObject::Create("Floor");
        floor->layer = 9;
        floor->transform()->SetPosition({x, -1, 0});
        Shape<BoxCollider2D>(floor, {2, 1});
        auto* box = Body("Box", {x, 1});
        box->layer = c.boxLayer;
        Shape<BoxCollider2D>(box, {0.5f, 0.5f});
        // Moves the next case 10 units aside, because the floors are 2 wide and are left in the
        // scene.
        x += 10;
        StepSeconds(1.5f);
        // A box that is stopped rests near y = -0.5 + 0.25 = -0.25, so -2 clearly separates
        // landing from falling through.
        EXPECT_EQ(box->transform()->position().y < -2, c.fallsThrough);
    }
    // The matrix changes at run time too.
    Physics2D::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 8));
}

// The tag filter holds back both callbacks, but the speed limit applies only to the enter: with a
// limit of 50 the hit goes uncounted and the exit is still counted. A disabled component calls
// neither.
TEST_F(PhysicsContacts, CollisionEventsRunTheirCallbacksForMatchingHits) {
    struct Case {
        const char* what;
        std::string filterTag;
        float minImpactSpeed;
        bool enabled;
        int hits, exits;
    } cases[] = {
        {"any hit", "", 0, true, 1, 1},           {"tag of the floor", "Ground", 0, true, 1, 1},
        {"another tag", "Player", 0, true, 0, 0}, {"slower than the limit", "", 50, true, 0, 1},
        {"disabled", "", 0, false, 0, 0},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* floor = GameObject::Create("Floor");
        floor->tag = "Ground";
        floor->transform()->SetPosition({x, -1, 0});
        Shape<BoxCollider2D>(floor, {2, 1});
        auto* box = Body("Box", {x, 1});
        Shape<BoxCollider2D>(box, {0.5f, 0.5f});
        auto* counter = box->AddComponent<HitCounter>();
        auto* events = box->AddComponent<CollisionEvents2D>();
        events->filterTag = c.filterTag;
        events->minImpactSpeed = c.minImpactSpeed;
        events->SetEnabled(c.enabled);
        events->onCollisionEnter.calls.push_back({box, "HitCounter", "Hit", {}, {}, false});
        events->onCollisionExit.calls.push_back({box, "HitCounter", "Left", {}, {}, false});
        StepSeconds(1.5f);
        Destroy(floor);  // the box leaves the floor
        StepSeconds(0.1f);
        EXPECT_EQ(counter->hits, c.hits);
        EXPECT_EQ(counter->exits, c.exits);
        x += 10;
    }
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

}  // namespace
}  // namespace kesh::test

KESH_TYPE(kesh::test::ContactLog) {}
// The callbacks in the test above name the type, Hit and Left by these strings, so they must stay
// the same in both places.
KESH_TYPE_NAMED(kesh::test::HitCounter, "HitCounter") {
    t.Method("Hit", &kesh::test::HitCounter::Hit);
    t.Method("Left", &kesh::test::HitCounter::Left);
}
