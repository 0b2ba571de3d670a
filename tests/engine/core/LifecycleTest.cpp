/*
 * Checks the order in which objects and their components receive lifecycle hooks. Recorder
 * components append one entry per hook to a shared list, and Take hands that list over and empties
 * it, so an expectation covers just the hooks since the Take before. A scene and a prefab are
 * written as JSON before each test, and Step runs the frames in which Start, Update and delayed
 * destruction happen. A Take whose result is dropped throws away the hooks of the preparation.
 */
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace lifecycle_test {

std::vector<std::string> events;

// Records every hook as "<object>.<Hook>".
class Recorder : public MonoBehaviour {
    KESH_OBJECT(Recorder, MonoBehaviour)
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // The name is read at the moment of the hook, so a copy is recorded under its own name, for
    // example Thing(Clone).Awake.
    void Note(const char* hook) { events.push_back(gameObject()->name + "." + hook); }
};

// Adds a Recorder to itself during its first Update.
class Adder : public MonoBehaviour {
    KESH_OBJECT(Adder, MonoBehaviour)
public:
    void Update() override {
        // Without the flag each later Update would add one more Recorder and its hooks would pile
        // up in the list.
        if (added) return;
        added = true;
        gameObject()->AddComponent<Recorder>();
        events.push_back("added");
    }
    bool added = false;
};

}  // namespace lifecycle_test

KESH_TYPE(lifecycle_test::Recorder) {}
KESH_TYPE(lifecycle_test::Adder) {}

namespace {

using lifecycle_test::events;

std::vector<std::string> Take() {
    auto out = events;
    events.clear();
    return out;
}

class LifecycleTest : public kesh::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list outlives a single test, so entries left by an earlier one are dropped here
        // before any hook of this test is recorded.
        events.clear();
        // Sleeper is inactive in the file itself, which gives the tests an object that is loaded
        // with the scene but not woken by it.
        WriteContent("Scenes/Life.json", R"({
          "objects": [
            {"name": "Parent", "components": [{"type": "lifecycle_test.Recorder"}],
             "children": [
               {"name": "Child", "components": [{"type": "lifecycle_test.Recorder"}]},
               {"name": "Sleeper", "active": false, "components": [{"type": "lifecycle_test.Recorder"}]}
             ]}
          ]})");
        WriteContent("Resources/Prefabs/Thing.json", R"({"root": {"name": "Thing", "components": [{"type": "lifecycle_test.Recorder"}]}})");
    }
};

// A parent gets both Awake and OnEnable before its child gets either. In the first frame the
// Starts of both objects come before the first Update of any, and Sleeper appears in neither list.
TEST_F(LifecycleTest, SceneLoadWakesActiveObjectsAndStartsBeforeFirstUpdate) {
    SceneManager::LoadSceneNow("Life");
    EXPECT_EQ(Take(), (std::vector<std::string>{"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Parent.Start", "Child.Start", "Parent.Update", "Child.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivation) {
    SceneManager::LoadSceneNow("Life");
    Step();
    Take();
    GameObject* sleeper = GameObject::Find("Parent")->transform()->Find("Sleeper")->gameObject();
    sleeper->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sleeper.Awake", "Sleeper.OnEnable"}));
    // Awake belongs to the first activation alone, so switching off and on again gives just
    // OnDisable and OnEnable.
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sleeper.OnDisable", "Sleeper.OnEnable"}));
    Step();
    auto frame = Take();
    // Parent and Child update in this frame too, so only the front entry is compared: the late
    // Start must still come ahead of their updates.
    EXPECT_EQ(frame.front(), "Sleeper.Start");
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
    GameObject* go = GameObject::Create("Host");
    go->AddComponent<lifecycle_test::Adder>();
    Step();
    // Adder notes "added" after AddComponent has returned, so the two hooks ahead of it show that
    // Awake and OnEnable run inside that call. Start and the first Update wait for the next frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Host.Awake", "Host.OnEnable", "added"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Host.Start", "Host.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameChildrenFirst) {
    SceneManager::LoadSceneNow("Life");
    Step();
    GameObject* parent = GameObject::Find("Parent");
    // These pointers turn false once their object is gone, which the raw pointer beside them
    // cannot tell.
    Ptr<GameObject> parentPtr(parent);
    Ptr<lifecycle_test::Recorder> childRecorder(parent->transform()->GetChild(0)->gameObject()->GetComponent<lifecycle_test::Recorder>());
    Take();
    Destroy(parent);
    EXPECT_TRUE(parentPtr);  // still there until the frame ends
    Step();
    // Objects marked for destruction still get the Update of their last frame. Then both OnDisable
    // hooks run before either OnDestroy, the child ahead of the parent each time.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Parent.Update", "Child.Update", "Child.OnDisable", "Parent.OnDisable",
                                                "Child.OnDestroy", "Parent.OnDestroy"}));
    EXPECT_FALSE(parentPtr);
    EXPECT_FALSE(childRecorder);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, SleeperNeverWokenGetsNoOnDestroy) {
    SceneManager::LoadSceneNow("Life");
    Take();
    // This destroys within the call, so the list can be read without a Step. Sleeper goes with its
    // parent but never had its Awake, so it ends without a hook.
    DestroyImmediate(GameObject::Find("Parent"));
    auto got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Sleeper.OnDestroy"), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Child.OnDestroy"), 1);
}

TEST_F(LifecycleTest, TemplateInstantiatedTwiceGivesTwoIndependentCopies) {
    auto* tpl = Resources::Load<GameObject>("Prefabs/Thing");
    ASSERT_NE(tpl, nullptr);
    EXPECT_TRUE(Take().empty());  // templates never wake
    GameObject* a = Instantiate(tpl);
    GameObject* b = Instantiate(tpl);
    EXPECT_EQ(a->name, "Thing(Clone)");
    EXPECT_NE(a->GetComponent<lifecycle_test::Recorder>(), b->GetComponent<lifecycle_test::Recorder>());
    EXPECT_EQ(Take(), (std::vector<std::string>{"Thing(Clone).Awake", "Thing(Clone).OnEnable", "Thing(Clone).Awake",
                                                "Thing(Clone).OnEnable"}));
    EXPECT_EQ(Resources::LoadCount("Prefabs/Thing"), 1);
    Destroy(a);
    Step();
    // Both copies share one name and the survivor's hooks are in this frame as well, so the
    // OnDestroy entries are counted instead of comparing the whole list.
    auto frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "Thing(Clone).OnDestroy"), 1);
    EXPECT_TRUE(b->IsAlive());
}

// A copy made inactive wakes on its first activation, from a template or from a live object, and
// the original keeps its state without a hook of its own.
TEST_F(LifecycleTest, InactiveCopyWakesOnlyWhenActivated) {
    GameObject* live = GameObject::Create("Live");
    live->AddComponent<lifecycle_test::Recorder>();
    Step();
    Take();
    struct Case {
        const char* what;
        GameObject* original;
        const char* copyName;
    } cases[] = {
        {"template", Resources::Load<GameObject>("Prefabs/Thing"), "Thing(Clone)"},
        {"live object", live, "Live(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.original, nullptr);
        // Noted before copying: switching the original off and on around the copy would either
        // change this flag or leave hooks in the list checked below.
        const bool wasActive = c.original->activeSelf();
        GameObject* copy = InstantiateInactive(c.original);
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(c.original->activeSelf(), wasActive);
        EXPECT_TRUE(Take().empty());
        copy->SetActive(true);
        const std::string name = c.copyName;
        EXPECT_EQ(Take(), (std::vector<std::string>{name + ".Awake", name + ".OnEnable"}));
        Step();
        auto frame = Take();
        EXPECT_EQ(std::count(frame.begin(), frame.end(), name + ".Start"), 1);
    }
    EXPECT_EQ(InstantiateInactive(nullptr), nullptr);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSeesLoadedScenesButNotTemplates) {
    SceneManager::LoadSceneNow("Life");
    Resources::Load<GameObject>("Prefabs/Thing");
    // Parent and Child make two, and passing true adds the inactive Sleeper for three. The loaded
    // prefab carries a Recorder as well and would raise both counts if templates were seen.
    EXPECT_EQ(FindObjectsOfType<lifecycle_test::Recorder>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<lifecycle_test::Recorder>(true).size(), 3u);
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<lifecycle_test::Recorder>();
    DontDestroyOnLoad(kept);
    EXPECT_EQ(FindObjectsOfType<lifecycle_test::Recorder>().size(), 3u);
}

TEST_F(LifecycleTest, ManyTogglesBeforeStartStartOnce) {
    GameObject* go = GameObject::Create("Toggle");
    auto* r = go->AddComponent<lifecycle_test::Recorder>();
    // Each enabling happens before the first Start has run, so a behaviour that was queued again
    // every time would start a thousand times in the next frame.
    for (int i = 0; i < 1000; ++i) {
        r->SetEnabled(false);
        r->SetEnabled(true);
    }
    Take();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Toggle.Start", "Toggle.Update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsNotUpdatedAndStartsWhenEnabled) {
    GameObject* go = GameObject::Create("Off");
    auto* r = go->AddComponent<lifecycle_test::Recorder>();
    r->SetEnabled(false);
    Step(2);
    // Adding the component runs Awake and OnEnable at once, so disabling it afterwards gives an
    // OnDisable, and the two frames that follow add nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Off.Awake", "Off.OnEnable", "Off.OnDisable"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Off.OnEnable", "Off.Start", "Off.Update"}));
}

}  // namespace
