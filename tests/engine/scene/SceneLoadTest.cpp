/*
 * Drives scene loading, templates, asset loading and application notices against small content
 * files that the tests write themselves. The fixture writes three one-object scenes and turns load
 * notices into strings such as "B:additive", which a test compares as a list. Asynchronous loads
 * need frames to finish, so the checks sit before and after calls to Step.
 */
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/scene/Application.h"
#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace {

class SceneLoadTest : public kesh::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* n : {"A", "B", "C"})
            WriteContent(std::string("Scenes/") + n + ".json", std::string(R"({"objects": [{"name": "In)") + n + R"("}]})");
        // A load notice goes from the static sceneLoaded event to this `loaded` event and then
        // into `notices`, so delivery through two events in a row is covered.
        loaded.Add(Delegate<void(Scene*, LoadSceneMode)>(this, "record", [this](Scene* s, LoadSceneMode m) {
            notices.push_back(s->name + (m == LoadSceneMode::Single ? ":single" : ":additive"));
        }));
        SceneManager::sceneLoaded().Add(Delegate<void(Scene*, LoadSceneMode)>(this, "notice", [this](Scene* s, LoadSceneMode m) {
            loaded.Invoke(s, m);
        }));
    }
    void TearDown() override {
        // The handler captures the fixture and the event is static, so it is cleared before the
        // fixture goes away.
        SceneManager::sceneLoaded().Clear();
        EngineTest::TearDown();
    }
    Event<void(Scene*, LoadSceneMode)> loaded;
    std::vector<std::string> notices;
};

TEST_F(SceneLoadTest, LoadsCompleteInOrderAndSingleReplacesAllButKeptObjects) {
    SceneManager::LoadSceneNow("A");
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    auto b = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    auto c = SceneManager::LoadSceneAsync("C", LoadSceneMode::Additive);
    EXPECT_FALSE(b->isDone());
    Step(6);
    EXPECT_TRUE(b->isDone() && c->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 3);
    EXPECT_NE(GameObject::Find("InB"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "A");

    auto a = SceneManager::LoadSceneAsync("A", LoadSceneMode::Single);
    Step(3);
    EXPECT_TRUE(a->isDone());
    // B was requested before C and its notice comes first. The last entry is the Single load,
    // which removes B and C but leaves the same Keeper object.
    EXPECT_EQ(notices, (std::vector<std::string>{"A:single", "B:additive", "C:additive", "A:single"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("InB"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
}

TEST_F(SceneLoadTest, ProgressStopsShortUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("B");
    // Withheld before the first Step, or the load could finish in the frames below.
    op->allowSceneActivation = false;
    Step(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    // One frame is enough once activation is allowed, since the five before it took the load up to
    // 0.9.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("InB"), nullptr);
}

TEST_F(SceneLoadTest, MissingSceneIsLoggedAndGivesNoOperation) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Scene 'Nowhere' couldn't be loaded"), 1);
}

TEST_F(SceneLoadTest, TemplatesNestedInScenesAndLoadCounting) {
    WriteContent("Resources/Prefabs/Lamp.json", R"({"root": {"name": "Lamp", "children": [{"name": "Bulb"}]}})");
    WriteContent("Scenes/Room.json", R"({"objects": [
      {"template": "Prefabs/Lamp", "name": "LeftLamp", "transform": {"position": [-2, 0, 0]}},
      {"template": "Prefabs/Lamp", "name": "RightLamp", "active": false}]})");
    // Counting starts afresh here, so the 1 below shows that the two uses of Lamp in the room
    // share a single load.
    Resources::ResetCounters();
    SceneManager::LoadSceneNow("Room");
    GameObject* left = GameObject::Find("LeftLamp");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->transform()->position().x, -2);
    EXPECT_NE(left->transform()->Find("Bulb"), nullptr);
    EXPECT_EQ(GameObject::Find("RightLamp"), nullptr);  // inactive objects are not found
    EXPECT_EQ(Resources::LoadCount("Prefabs/Lamp"), 1);
}

TEST_F(SceneLoadTest, UnusedAssetsAreFreedOnlyWhenNothingRefersToThem) {
    WriteContent("Resources/Texts/a.txt", "alpha");
    WriteContent("Resources/Texts/b.txt", "beta");
    Ptr<TextAsset> held(Resources::Load<TextAsset>("Texts/a"));
    Ptr<TextAsset> dropped(Resources::Load<TextAsset>("Texts/b"));
    EXPECT_EQ(held->text, "alpha");
    dropped.reset();
    // Only b has lost its last holder, so one asset is freed. Loading both again then finds a
    // still in memory, count 1, and reads b anew, count 2.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(held);
    Resources::Load<TextAsset>("Texts/a");
    Resources::Load<TextAsset>("Texts/b");
    EXPECT_EQ(Resources::LoadCount("Texts/a"), 1);
    EXPECT_EQ(Resources::LoadCount("Texts/b"), 2);
}

class FocusProbe : public MonoBehaviour {
    KESH_OBJECT(FocusProbe, MonoBehaviour)
public:
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

TEST_F(SceneLoadTest, ApplicationNoticesReachActiveBehaviours) {
    auto* probe = GameObject::Create("Probe")->AddComponent<FocusProbe>();
    int lowMemory = 0;
    Application::lowMemory().Add(Delegate<void()>(this, "low", [&] { ++lowMemory; }));
    EngineAccess::SetFocus<Application>(false);
    EngineAccess::SetPause<Application>(true);
    EngineAccess::SetPause<Application>(false);
    EngineAccess::SetFocus<Application>(true);
    EngineAccess::RaiseLowMemory<Application>();
    // The handler refers to the local counter, so it is removed before the test returns.
    Application::lowMemory().Clear();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(lowMemory, 1);
}

}  // namespace

KESH_TYPE(FocusProbe) {}
