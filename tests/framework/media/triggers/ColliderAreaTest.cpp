/*
 * Checks which colliders a trigger or collision area accepts and how often its enter, stay and
 * exit callbacks run. Most tests call the contact handlers directly, so the order of contacts is
 * exact; the last one lets falling bodies produce them through physics. Accepted objects are kept
 * in a set inside the area, and that set decides whether an enter or an exit is reported.
 */
#include "framework/media/triggers/BaseColliderArea.h"

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// A trigger area with a counter on each of its three callback lists.
struct CountingArea {
    TriggerArea* area = nullptr;
    int enters = 0, stays = 0, exits = 0;

    // The listeners capture this, so a copied or moved counter would leave the area counting into
    // the old one.
    explicit CountingArea(GameObject* object) {
        area = object->AddComponent<TriggerArea>();
        area->enterHandles.AddListener(Delegate<void()>(this, "enter", [this] { ++enters; }));
        area->stayHandles.AddListener(Delegate<void()>(this, "stay", [this] { ++stays; }));
        area->exitHandles.AddListener(Delegate<void()>(this, "exit", [this] { ++exits; }));
    }
};

class ColliderAreaTest : public test::EngineTest {
protected:
    // A still collider on an object with the given tag.
    Collider2D* Visitor(const std::string& name, const std::string& tag) {
        // The collider has no body and is handed straight to the area's methods, so its position
        // plays no part.
        auto* object = GameObject::Create(name);
        object->tag = tag;
        auto* collider = object->AddComponent<BoxCollider2D>();
        collider->isTrigger = true;
        return collider;
    }
};

TEST_F(ColliderAreaTest, TagFilterDecidesWhichContactsCount) {
    struct Case {
        std::string filterTag;
        std::vector<std::string> filterTags;
        std::string visitorTag;
        bool counts;
    };
    const Case cases[] = {
        {"", {}, "Player", true},                 // no filter: everything counts
        {"Player", {}, "Player", true},           //
        {"Player", {}, "Untagged", false},        //
        {"Player", {"Player"}, "Player", false},  // required and excluded at once: nothing counts
        {"", {"Ghost", "Player"}, "Player", false},
        {"", {"Ghost"}, "Player", true},
    };
    auto* holder = GameObject::Create("Area");
    auto* area = holder->AddComponent<TriggerArea>();
    for (const Case& c : cases) {
        // One area serves all cases, so both filters are set anew each time; a leftover excluded
        // tag would change the next result.
        area->filterTag = c.filterTag;
        area->filterTags.clear();
        for (auto& tag : c.filterTags) area->AddFilterTag(tag);
        EXPECT_EQ(area->CheckValid(Visitor("v", c.visitorTag)), c.counts) << c.filterTag << " " << c.visitorTag;
    }
    // A missing collider is refused even when the filters would let its tag pass.
    EXPECT_FALSE(area->CheckValid(nullptr));
}

TEST_F(ColliderAreaTest, FilterTagListAddsOnceAndRemoves) {
    auto* area = GameObject::Create("Area")->AddComponent<CollisionArea>();
    area->RemoveFilterTag("Ghost");  // nothing to remove
    area->AddFilterTag("Ghost");
    area->AddFilterTag("Ghost");
    area->AddFilterTag("Wall");
    EXPECT_EQ(area->filterTags, (std::vector<std::string>{"Ghost", "Wall"}));
    area->RemoveFilterTag("Ghost");
    EXPECT_EQ(area->filterTags, (std::vector<std::string>{"Wall"}));
}

TEST_F(ColliderAreaTest, EnterAndExitAreCountedPerObject) {
    CountingArea counting(GameObject::Create("Area"));
    TriggerArea* area = counting.area;
    Collider2D* first = Visitor("First", "Untagged");
    Collider2D* second = Visitor("Second", "Untagged");

    area->OnTriggerEnter2D(first);
    // Three enter calls count as two, because First is already in the set.
    area->OnTriggerEnter2D(first);  // already inside
    area->OnTriggerEnter2D(second);
    EXPECT_EQ(counting.enters, 2);
    EXPECT_EQ(area->EnterObjects().size(), 2u);

    area->OnTriggerExit2D(first);
    // Exits are dropped only while the area is empty. Both exits of First count because Second is
    // still inside, the exit of Second is the third, and its repeat is ignored.
    area->OnTriggerExit2D(first);  // no longer inside, but another object is: still reported
    EXPECT_EQ(counting.exits, 2);
    EXPECT_TRUE(area->IsTriggerIn());
    area->OnTriggerExit2D(second);
    EXPECT_FALSE(area->IsTriggerIn());
    area->OnTriggerExit2D(second);  // nobody inside: nothing
    EXPECT_EQ(counting.exits, 3);

    // A stay is reported although First has left: it depends on the filter and not on the set of
    // objects inside.
    area->OnTriggerStay2D(first);
    EXPECT_EQ(counting.stays, 1);
}

TEST_F(ColliderAreaTest, DisablingWithObjectsInsideReportsOneExit) {
    CountingArea counting(GameObject::Create("Area"));
    counting.area->OnTriggerEnter2D(Visitor("First", "Untagged"));
    counting.area->OnTriggerEnter2D(Visitor("Second", "Untagged"));
    // Disabling empties the set and reports a single exit for the two objects together, not one
    // for each.
    counting.area->SetEnabled(false);
    EXPECT_EQ(counting.exits, 1);
    EXPECT_FALSE(counting.area->IsTriggerIn());
    counting.area->SetEnabled(true);
    counting.area->SetEnabled(false);  // empty now: no exit
    EXPECT_EQ(counting.exits, 1);
}

TEST_F(ColliderAreaTest, PhysicsContactsDriveTheAreaUntilItIsSetInvalid) {
    auto* holder = GameObject::Create("Area");
    holder->AddComponent<BoxCollider2D>()->isTrigger = true;
    // The area reaches from -2 to 2 across and is one unit high, so both bodies, dropped from
    // height 2 at x = 1 and x = -1, fall through it.
    holder->GetComponent<BoxCollider2D>()->size = {4, 1};
    CountingArea counting(holder);
    counting.area->filterTag = "Player";

    auto* ghost = GameObject::Create("Ghost");  // untagged: passes through unheard
    ghost->transform()->SetPosition({1, 2, 0});
    ghost->AddComponent<Rigidbody2D>();
    ghost->AddComponent<CircleCollider2D>()->radius = 0.25f;
    auto* ball = GameObject::Create("Ball");
    ball->tag = "Player";
    ball->transform()->SetPosition({-1, 2, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.25f;

    StepSeconds(3);
    EXPECT_EQ(counting.enters, 1);
    EXPECT_EQ(counting.exits, 1);
    EXPECT_GT(counting.stays, 0);

    // Setting the area invalid deactivates its whole object, and the collider with it.
    counting.area->SetValid(false);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(counting.area->IsValid());
    // Back at the start and at rest, the ball repeats its fall; the enter count must stay at 1.
    ball->transform()->SetPosition({-1, 2, 0});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    StepSeconds(3);
    EXPECT_EQ(counting.enters, 1);
}

}  // namespace
