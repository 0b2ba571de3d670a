#include <functional>
#include <string>
#include <vector>

#include "engine/core/ChangeVersions.h"
#include "engine/core/EngineAccess.h"
#include "engine/time/Routine.h"
#include "engine/time/Timers.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace kesh;

namespace room_teardown_test {

// A room prop's behaviour: counts its timed calls; its OnDestroy can look around.
class Prop : public MonoBehaviour {
    KESH_OBJECT(Prop, MonoBehaviour)
public:
    int ticks = 0;
    void Tick() { ++ticks; }
    std::function<void()> onDestroy;
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

}  // namespace room_teardown_test

KESH_TYPE(room_teardown_test::Prop) { t.Method("Tick", &room_teardown_test::Prop::Tick); }

namespace {

using room_teardown_test::Prop;

Routine Wander(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

// Runs its function when it goes (with the routine frame that holds it).
struct AtEnd {
    std::function<void()> fn;
    ~AtEnd() {
        if (fn) fn();
    }
};

Routine Holding(std::function<void()> atEnd, int& steps) {
    AtEnd end{std::move(atEnd)};
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

// What the engine holds for objects: renderers, owned objects, routines, timed calls, draw
// records and change slots.
struct Held {
    size_t renderers, owned;
    int running, pending;
    size_t records, changeSlots;
    bool operator==(const Held&) const = default;
};

Held Now() {
    return {Renderer::All().size(), Lifecycle::OwnedCount(), Scheduler::RunningCount(), Timers::PendingCount(), Renderer::Records().size(),
            ChangeVersions::InUse()};
}

std::ostream& operator<<(std::ostream& os, const Held& h) {
    return os << "renderers " << h.renderers << ", owned " << h.owned << ", running " << h.running << ", pending " << h.pending
              << ", records " << h.records << ", change slots " << h.changeSlots;
}

class RoomTeardownTest : public kesh::test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeCamera();
        art = SolidSprite(Color::white());
    }

    // A prop with a sprite, a routine of its own, one owned by its object and a repeating timed call.
    Prop* MakeProp(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<SpriteRenderer>()->sprite = Ptr<Sprite>(art);
        auto* p = go->AddComponent<Prop>();
        p->StartCoroutine(Wander(steps));
        Scheduler::Start(Wander(ownedSteps), Ptr<Object>(go));
        p->InvokeRepeating("Tick", 0.05f, 0.05f);
        return p;
    }

    Scene* OpenRoom() {
        Scene* room = SceneList::Create("Room");
        room->isLoaded = true;
        return room;
    }

    void Unload(const char* name) {
        ASSERT_TRUE(SceneManager::UnloadSceneAsync(name));
        Step();
    }

    Sprite* art = nullptr;
    int steps = 0, ownedSteps = 0;
};

TEST_F(RoomTeardownTest, UnloadingARoomLeavesNothingBehindAndSparesTheObjectsAround) {
    struct Case {
        const char* name;
        int props;
        bool underOneParent;
    };
    const Case cases[] = {{"one prop", 1, false}, {"many roots", 300, false}, {"many children of one parent", 300, true}};
    Scene* main = SceneList::Active();
    // Survivors in the main scene, made before and after each room so that the engine's lists
    // hold live neighbours on both sides of the room's entries.
    std::vector<Ptr<Prop>> survivors{Ptr<Prop>(MakeProp("before"))};
    Step();  // drawn once: its draw record holds a change slot before the first room
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Held before = Now();
        Scene* room = OpenRoom();
        SceneList::SetActive(room);
        Transform* parent = c.underOneParent ? GameObject::Create("props")->transform() : nullptr;
        for (int i = 0; i < c.props; ++i) MakeProp("prop", parent);
        SceneList::SetActive(main);
        survivors.emplace_back(MakeProp("after"));
        Step(3);
        const Held grown = Now();
        EXPECT_EQ(grown.renderers, before.renderers + c.props + 1);
        EXPECT_EQ(grown.running, before.running + 2 * (c.props + 1));
        EXPECT_EQ(grown.pending, before.pending + c.props + 1);
        // Each drawn sprite has a record and its object a change slot.
        EXPECT_EQ(grown.records, grown.renderers);
        EXPECT_EQ(grown.changeSlots, before.changeSlots + c.props + 1);

        Unload("Room");
        EXPECT_EQ(SceneManager::GetSceneByName("Room"), nullptr);
        Held after = Now();
        after.renderers -= 1;  // the survivor made with the room
        after.owned -= 1;
        after.running -= 2;
        after.pending -= 1;
        after.records -= 1;
        after.changeSlots -= 1;
        EXPECT_EQ(after, before);
    }
    // The survivors still run, their renderers listed in the order they were made.
    const int stepsBefore = steps, ticksBefore = survivors[0]->ticks;
    Step(6);
    EXPECT_EQ(steps - stepsBefore, 6 * static_cast<int>(survivors.size()));
    EXPECT_GT(survivors[0]->ticks, ticksBefore);
    std::vector<Renderer*> expected;
    for (auto& s : survivors) {
        ASSERT_TRUE(s);
        expected.push_back(s->GetComponent<SpriteRenderer>());
    }
    EXPECT_EQ(Renderer::All(), expected);
    // Once they go too, the counts are those of an empty room (the camera alone).
    for (auto& s : survivors) Destroy(s->gameObject());
    Step();
    EXPECT_EQ(Now(), (Held{0, 1, 0, 0, 0, 0}));
}

TEST_F(RoomTeardownTest, EachRootsOnDestroyDuringAnUnloadFindsOnlyTheRootsNotYetDestroyed) {
    Scene* main = SceneList::Active();
    SceneList::SetActive(OpenRoom());
    const std::vector<std::string> names{"A", "B", "C", "D"};
    std::vector<std::string> seen;
    for (const std::string& n : names) {
        Prop* p = MakeProp(n);
        p->onDestroy = [&seen, &names, n] {
            std::string found;
            for (const std::string& other : names)
                if (GameObject::Find(other)) found += other;
            seen.push_back(n + ":" + found);
            // B takes D with it at once: D's own turn in the unload then finds it gone.
            if (n == "B") DestroyImmediate(GameObject::Find("D"));
        };
    }
    SceneList::SetActive(main);
    Unload("Room");
    EXPECT_EQ(seen, (std::vector<std::string>{"A:BCD", "B:CD", "D:C", "C:"}));
    EXPECT_EQ(Scheduler::RunningCount(), 0);
    EXPECT_EQ(Renderer::All().size(), 0u);
}

TEST_F(RoomTeardownTest, RootsDestroyedInOneFrameLeaveTheirSceneInOrder) {
    Scene* scene = SceneList::Active();
    const size_t first = scene->roots.size();  // the camera
    std::vector<GameObject*> made;
    for (int i = 0; i < 10; ++i) made.push_back(MakeProp("r" + std::to_string(i))->gameObject());
    // r2's OnDestroy destroys r9 too, in the same end of frame.
    made[2]->GetComponent<Prop>()->onDestroy = [&made] { Destroy(made[9]); };
    for (int i : {0, 2, 4, 6}) Destroy(made[static_cast<size_t>(i)]);
    Step();
    std::vector<std::string> left;
    for (size_t i = first; i < scene->roots.size(); ++i) left.push_back(scene->roots[i]->name);
    EXPECT_EQ(left, (std::vector<std::string>{"r1", "r3", "r5", "r7", "r8"}));
    EXPECT_EQ(made[7]->transform()->GetSiblingIndex(), static_cast<int>(first) + 3);
    EXPECT_EQ(Renderer::All().size(), 5u);
    EXPECT_EQ(Scheduler::RunningCount(), 10);
    EXPECT_EQ(Timers::PendingCount(), 5);
}

TEST_F(RoomTeardownTest, RoutineFramesEndingDuringTheirOwnersTeardownMayStopAndStartOthers) {
    GameObject* owner = GameObject::Create("owner");
    GameObject* other = GameObject::Create("other");
    int a = 0, b = 0, c = 0, late = 0, otherSteps = 0;
    RoutineHandle hb, hOther = Scheduler::Start(Wander(otherSteps), Ptr<Object>(other));
    // When a's frame goes it stops b (of the same owner, maybe already stopped), stops the other
    // object's routine and starts one more for the dying owner.
    Scheduler::Start(Holding(
                         [&] {
                             Scheduler::Stop(hb);
                             Scheduler::Stop(hOther);
                             Scheduler::Start(Wander(late), Ptr<Object>(owner));
                         },
                         a),
                     Ptr<Object>(owner));
    hb = Scheduler::Start(Holding([&] { Scheduler::StopAllOf(owner); }, b), Ptr<Object>(owner));
    Scheduler::Start(Wander(c), Ptr<Object>(owner));
    Step(2);
    EXPECT_EQ(Scheduler::RunningCount(), 4);
    DestroyImmediate(owner);
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_FALSE(hOther.IsRunning());
    Step(2);
    EXPECT_EQ(late, 1);  // its first segment ran; its owner was gone by the next frame
    EXPECT_EQ(Scheduler::RunningCount(), 0);
}

}  // namespace
