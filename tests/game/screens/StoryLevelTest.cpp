/*
 * Runs a story level from its start to the load of the next level. The saved chapter picks a
 * skeleton, that skeleton plays once, and either its end or a skip asks for the level. Story()
 * builds the scene and starts it; the fixture records each level that begins loading, so the tests
 * can tell one load from two or none.
 */
#include "game/screens/StoryLevel.h"

#include "engine/render/Light2D.h"
#include "engine/scene/Resources.h"
#include "framework/core/events/KeshEventCenter.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/StoryScreens.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/views/SceneLights.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

TEST(StoryLevelIndex, EachChapterPlaysItsStory) {
    struct Case {
        const char* chapter;
        int index;
    };
    // A chapter from 0 up is the index into skAnims. The two negative results differ: with -1 the
    // next level loads at once, as for C3-S1-B, while -2 marks an unknown chapter that shows
    // nothing and waits for a skip.
    const Case cases[] = {
        {"", 0},         {"C1-S1-B", 1}, {"C1-S1-G", 1}, {"C2-S1-G", 2}, {"C3-S2-G", 3},
        {"C4-S1-B", 4},  {"C3-S1-B", -1}, {"C3-S1-G", -1}, {"C5-S1-B", -2}, {"C3-S2-B", -2},
    };
    for (const Case& c : cases) EXPECT_EQ(StoryLevel::StoryIndex(c.chapter), c.index) << c.chapter;
}

// A story scene of two skeletons ("wave" once, 1 s, with the event "step" at 0.5 s) over the
// root object; the next level is "LevelNext".
class StoryLevelTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteContent("Resources/Skeletons/Two.skeleton.json", TwoAnimationSkeleton());
        WriteContent("Resources/Views/Story.json", R"({"root": {"name": "Story", "active": false, "rectTransform": {},
            "components": [{"type": "UI_StoryView"}]}})");
        WriteContent("Scenes/LevelNext.json", R"({"objects": [{"name": "Next"}]})");
        StartRoot();
        KeshManager::On_LevelLoadingHandle().Add(
            Delegate<void(std::string)>(this, "loading", [this](const std::string& level) { loading.push_back(level); }));
        KeshEventCenter::AddListener("ComicPlaying", EventHandle<>(this, "comic", [this] { ++comics; }));
    }
    // The listener added in SetUp captures this fixture, so it has to go before the fixture does.
    void TearDown() override {
        KeshEventCenter::RemoveAllEvent();
        ScreensTest::TearDown();
    }
    // The story object, inactive skeletons below it; started on the next frame.
    StoryLevel* Story(const std::string& chapter, float timeScale = 2) {
        // The chapter has to be set before the object starts, since the start chooses the skeleton
        // by it.
        WindowsLevelManager::Instance().Data()->currentChapter = chapter;
        GameObject* go = GameObject::Create("Story");
        // Kept inactive while it is built, so that the component does not start before its
        // skeletons, next level and time scale are filled in.
        go->SetActive(false);
        auto* story = go->AddComponent<StoryLevel>();
        story->nextLevel = "LevelNext";
        story->audioEvents.spineEventName = "step";
        story->audioEvents.audioId = "Audios/comic";
        for (int i = 0; i < 2; ++i) {
            GameObject* skObject = GameObject::Create("Skeleton" + std::to_string(i), go->transform());
            // Both begin hidden; the story itself has to activate the chosen one, and the other
            // stays hidden.
            skObject->SetActive(false);
            auto* sk = skObject->AddComponent<WorldSkeleton>();
            sk->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("Skeletons/Two");
            sk->animationName = "wave";
            story->skAnims.emplace_back(sk);
        }
        story->timeScale = timeScale;
        go->SetActive(true);
        Step();
        return story;
    }

    // Levels in the order their loading began; a repeated load would show as a second entry.
    std::vector<std::string> loading;
    int comics = 0;
};

TEST_F(StoryLevelTest, StartShowsTheStoryFreesTheGameAndPlaysTheChaptersSkeleton) {
    GameObject* lightObject = GameObject::Create("GlobalLight");
    lightObject->SetActive(false);
    auto* global = lightObject->AddComponent<GlobalLightSingle>();
    global->globalLight = lightObject->AddComponent<Light2D>();
    global->globalLight->color = Color(0.2f, 0.3f, 0.9f, 1);
    lightObject->SetActive(true);
    VellicorGameManager::SetStory();

    StoryLevel* story = Story("C1-S1-B", 0.5f);
    EXPECT_EQ(comics, 1);
    EXPECT_NE(dynamic_cast<UI_StoryView*>(GUIControl::GetView(ScreenName::Story)), nullptr);
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
    ASSERT_NE(story->lastAnimation, nullptr);
    EXPECT_EQ(story->lastAnimation->gameObject()->name, "Skeleton1");
    EXPECT_FALSE(story->skAnims[0]->gameObject()->activeSelf());
    EXPECT_EQ(story->lastAnimation->timeScale, 0.5f);
    // At time scale 0.5 the event at 0.5 s comes only after 1 s, so the light is already white
    // before it.
    StepSeconds(0.55f);
    EXPECT_EQ(global->globalLight->color, Color::white());
    // "wave" lasts 1 s, 2 s at time scale 0.5: its end loads the next level.
    StepSeconds(1.3f);
    // 0.55 + 1.3 = 1.85 s, still short of the 2 s; the next 0.3 s passes it.
    EXPECT_TRUE(loading.empty());
    EXPECT_FALSE(story->isSkiped);
    StepSeconds(0.3f);
    EXPECT_EQ(loading, std::vector<std::string>{"LevelNext"});
}

TEST_F(StoryLevelTest, ASkipThenTheEndLoadsTheNextLevelOnce) {
    StoryLevel* story = Story("");
    ASSERT_NE(story->lastAnimation, nullptr);
    EXPECT_EQ(story->lastAnimation->gameObject()->name, "Skeleton0");
    auto* view = dynamic_cast<UI_StoryView*>(GUIControl::GetView(ScreenName::Story));
    ASSERT_NE(view, nullptr);
    // The second skip must not ask for the level again.
    view->SkipStory();
    view->SkipStory();
    EXPECT_EQ(loading, std::vector<std::string>{"LevelNext"});
    // At the default time scale 2, "wave" takes 0.5 s, so its end falls within this wait.
    StepSeconds(0.6f);  // the skeleton ends too while the load is pending
    EXPECT_EQ(loading, std::vector<std::string>{"LevelNext"});
}

TEST_F(StoryLevelTest, AChapterWithoutAStoryLoadsAtOnce) {
    StoryLevel* none = Story("C3-S1-B");
    EXPECT_EQ(none->lastAnimation, nullptr);
    // The level counts as skipped from the start, without any call from the view.
    EXPECT_TRUE(none->isSkiped);
    EXPECT_EQ(loading, std::vector<std::string>{"LevelNext"});
}

TEST_F(StoryLevelTest, AnUnknownChapterShowsNothingAndWaitsForASkip) {
    StoryLevel* story = Story("C5-S1-B");
    EXPECT_EQ(story->lastAnimation, nullptr);
    // Three times the 0.5 s a skeleton would need here: no animation end can load the level, so
    // only the call below does.
    StepSeconds(1.5f);
    EXPECT_TRUE(loading.empty());
    story->OnNextLevel();
    EXPECT_EQ(loading, std::vector<std::string>{"LevelNext"});
}

TEST_F(StoryLevelTest, AGoneSkeletonIsPassedOver) {
    WindowsLevelManager::Instance().Data()->currentChapter = "C1-S1-B";
    GameObject* go = GameObject::Create("Story");
    go->SetActive(false);
    auto* story = go->AddComponent<StoryLevel>();
    story->nextLevel = "LevelNext";
    // Built by hand and not through Story(), because the skeleton has to be destroyed before the
    // level starts.
    for (int i = 0; i < 2; ++i) story->skAnims.emplace_back(GameObject::Create("Skeleton" + std::to_string(i), go->transform())->AddComponent<WorldSkeleton>());
    DestroyImmediate(story->skAnims[1]->gameObject());
    go->SetActive(true);
    Step();
    // Chapter C1-S1-B points at index 1, the destroyed one. Nothing plays in its place, and with
    // no animation to end, no level loads.
    EXPECT_EQ(story->lastAnimation, nullptr);
    EXPECT_TRUE(loading.empty());
}

}  // namespace
}  // namespace kesh::test
