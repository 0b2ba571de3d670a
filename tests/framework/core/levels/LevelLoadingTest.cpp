/*
 * Checks how KeshManager changes levels through a replaceable level manager: which events and
 * one-shot actions run, in what order, and which scenes remain. The fixture writes small scene
 * files, creates the root object and records four level events in a journal that the tests
 * compare. A load spans several frames, so results are read only after Settle. CountingManager
 * takes over where a test itself decides when a load is reported. The remaining tests cover level
 * and scene names, the placeholder of LevelObject and the timed notice of Logo_Health.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ContentReader.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/display/CameraFade.h"
#include "framework/core/levels/ILevelManager.h"
#include "framework/core/levels/KeshSceneManager.h"
#include "framework/core/levels/LevelObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class LevelLoadingTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"LevelA", "LevelB", "LevelMenuScene"})
            WriteContent(std::string("Scenes/") + name + ".json", std::string(R"({"objects": [{"name": "Top)") + name + R"("}]})");
        root = GameObject::Create("Root")->AddComponent<KeshManager>();
        // The text in what is both the name given to the delegate and the prefix of its journal
        // lines.
        auto add = [this](KeshManager::LevelHandle& event, const char* what) {
            event.Add(Delegate<void(std::string)>(this, what,
                                                  [this, what](std::string level) { journal.push_back(std::string(what) + " " + level); }));
        };
        add(KeshManager::On_LevelLoadingHandle(), "loading");
        add(KeshManager::On_LevelExitingHandle(), "exiting");
        add(KeshManager::On_LevelExitHandle(), "exit");
        add(KeshManager::On_LevelLoadedHandle(), "loaded");
    }

    // Steps until the pending load has ended (a few frames at most).
    void Settle() {
        // The limit of ten frames lets a load that never ends fail the test instead of hanging it.
        // The extra step afterwards gives work left for the next frame, and any stray callback, a
        // chance to show up in the journal.
        for (int i = 0; i < 10 && KeshManager::IsLoading(); ++i) Step();
        Step();
    }

    KeshManager* root = nullptr;
    std::vector<std::string> journal;
};

TEST_F(LevelLoadingTest, LevelChangesFireTheirEventsAndOneShotActionsInOrder) {
    root->onLoadBegin.Add(Delegate<void()>(this, "begin", [this] { journal.push_back("begin action"); }));
    root->onLoadComplete.Add(Delegate<void()>(this, "complete", [this] {
        journal.push_back("complete action");
        // Added while it runs: cleared with it.
        root->onLoadComplete.Add(Delegate<void()>(this, "again", [this] { journal.push_back("late action"); }));
    }));
    root->GotoLevel("A");
    root->GotoLevel("B");  // pending: ignored
    EXPECT_TRUE(KeshManager::IsLoading());
    Settle();
    // There was no level before, so no exit events appear. The late action is missing because the
    // list is emptied after its actions have run, including what was added meanwhile.
    EXPECT_EQ(journal, (std::vector<std::string>{"loading A", "begin action", "loaded A", "complete action"}));
    EXPECT_EQ(root->CurrentLevel(), "A");
    EXPECT_NE(SceneManager::GetSceneByName("LevelA"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("LevelB"), nullptr);

    journal.clear();
    // The full scene name is accepted as well. It is passed on as given, so the events and
    // CurrentLevel say LevelB and not B.
    root->GotoLevel("LevelB");
    // From the request until the load completes no level is current, so code running in between
    // must expect an empty name.
    EXPECT_EQ(root->CurrentLevel(), "");
    Settle();
    // Neither the begin nor the complete action shows up again, which proves that both ran once
    // and were dropped.
    EXPECT_EQ(journal, (std::vector<std::string>{"loading LevelB", "exiting A", "exit A", "loaded LevelB"}));
    EXPECT_EQ(root->CurrentLevel(), "LevelB");
    EXPECT_EQ(SceneManager::GetSceneByName("LevelA"), nullptr);
    EXPECT_NE(KeshManager::Current(), nullptr);  // kept across the load

    journal.clear();
    KeshManager::ReloadLevel();
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"loading LevelB", "exiting LevelB", "exit LevelB", "loaded LevelB"}));
}

TEST_F(LevelLoadingTest, ASceneThatCannotLoadIsLoggedAndTheNextChangeWorks) {
    // Two ways to fail: Missing has no scene file at all, while Broken has one that cannot be
    // parsed.
    WriteContent("Scenes/LevelBroken.json", "{ not json");
    for (const char* bad : {"Missing", "Broken"}) {
        SCOPED_TRACE(bad);
        journal.clear();
        // Meant for the level that fails: never run, not even by the next load.
        root->onLoadComplete.Add(Delegate<void()>(this, "complete", [this] { journal.push_back("complete action"); }));
        root->onLoadFailed.Add(Delegate<void()>(this, "failed", [this] { journal.push_back("failed action"); }));
        root->GotoLevel(bad);
        Settle();
        EXPECT_FALSE(KeshManager::IsLoading());
        EXPECT_EQ(journal, (std::vector<std::string>{std::string("loading ") + bad, "failed action"}));
        // The log names the scene, with its Level prefix, while the journal has the level name as
        // it was requested.
        EXPECT_TRUE(log.Contains(std::string("关卡加载失败：Level") + bad));
        EXPECT_EQ(root->CurrentLevel(), "");

        // Meant for a load that completes: dropped by it, never run by a later failure.
        root->onLoadFailed.Add(Delegate<void()>(this, "stale", [this] { journal.push_back("stale failed action"); }));
        root->GotoLevel("A");
        Settle();
        EXPECT_EQ(root->CurrentLevel(), "A");
        // The journal has not been cleared since the start of this round, so this covers both the
        // failed load and the good one after it.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete action"), 0);
        // Leaving the level empties CurrentLevel, so the second round starts like the first and
        // its journal has no exit events.
        root->LevelExit(false);
    }
    // The journal now holds the second round, whose failure came after the stale action of the
    // first round was added, so a leftover would have shown here.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "stale failed action"), 0);
}

TEST_F(LevelLoadingTest, GotoMainSceneLeavesTheLevelWithoutLoadingAndDeletesItsObject) {
    root->GotoLevel("A");
    Settle();
    // This object has the name but no LevelObject component, so it can only be found for deletion
    // by its name.
    GameObject::Create("LevelObject");
    int backs = 0;
    KeshManager::On_BackMainHandle().Add(Delegate<void()>(this, "back", [&] { ++backs; }));
    journal.clear();
    root->GotoMainScene();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"exiting A", "exit A"}));
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(GameObject::Find("LevelObject"), nullptr);
    // The scene itself stays loaded: going back to the main scene only ends the level and raises
    // events, and the scene change is left to others.
    EXPECT_NE(SceneManager::GetSceneByName("LevelA"), nullptr);
    journal.clear();
    KeshManager::ReloadLevel();  // no current level
    Settle();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LevelLoadingTest, ADestroyedRootObjectIsNeverCalledBackByAPendingLoad) {
    root->GotoLevel("A");
    // The loading event has already been raised inside GotoLevel. The root goes away while the
    // load is pending, and its completion must then not reach the dead object.
    DestroyImmediate(root->gameObject());
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"loading A"}));
    EXPECT_EQ(KeshManager::Current(), nullptr);
}

// Counts its hooks; loads nothing.
class CountingManager : public BaseLevelManager {
public:
    int inits = 0, destroys = 0;
    std::vector<std::string> loads;
    void OnInitHandle() override { ++inits; }
    void OnDestroyHandle() override { ++destroys; }
    // It only notes the request, so the load stays pending until Report is called with the scene
    // name.
    void OnLoadScene(const std::string& scene, const std::any&) override { loads.push_back(scene); }
    void Report(const std::string& scene) { SceneLoadedCallback(scene); }
};

TEST_F(LevelLoadingTest, AReplacedManagerIsDestroyedAndTheNewOneInitialisedOnce) {
    auto first = std::make_shared<CountingManager>();
    auto second = std::make_shared<CountingManager>();
    KeshManager::SetLevelManager(first);
    // Setting the manager that is already in place must not initialise it a second time.
    KeshManager::SetLevelManager(first);
    EXPECT_EQ(first->inits, 1);
    root->GotoLevel("Menu");
    // The manager is handed the scene name LevelMenu, while the events keep the level name Menu.
    EXPECT_EQ(first->loads, (std::vector<std::string>{"LevelMenu"}));
    first->Report("LevelMenu");
    first->Report("LevelMenu");  // nothing pending: ignored
    EXPECT_EQ(journal, (std::vector<std::string>{"loading Menu", "loaded Menu"}));

    KeshManager::SetLevelManager(second);
    EXPECT_EQ(first->destroys, 1);
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(&KeshManager::LevelManager(), second.get());
    journal.clear();
    first->Report("LevelMenu");  // the old manager no longer reaches the root object
    EXPECT_TRUE(journal.empty());
}

TEST_F(LevelLoadingTest, GotoLevelLeavesTheLevelObjectToTheSceneChange) {
    // With a load that stays pending, any removal of the object could only come from GotoLevel
    // itself, which must leave it alone, unlike GotoMainScene.
    KeshManager::SetLevelManager(std::make_shared<CountingManager>());  // never reports
    GameObject* level = GameObject::Create("LevelObject");
    root->GotoLevel("A");
    Step(2);
    EXPECT_EQ(GameObject::Find("LevelObject"), level);
    EXPECT_TRUE(KeshManager::IsLoading());
}

TEST_F(LevelLoadingTest, ReplaceableManagerLoadsAdditivelyOnlyForTheBooleanTrue) {
    KeshManager::SetLevelManager(std::make_shared<QuillaneLevelManager>());
    root->GotoLevel("A");
    Settle();
    // The boolean true makes the load additive: B joins A, and B becomes the current level.
    root->GotoLevel("B", true);
    Settle();
    EXPECT_NE(SceneManager::GetSceneByName("LevelA"), nullptr);
    EXPECT_NE(SceneManager::GetSceneByName("LevelB"), nullptr);
    EXPECT_EQ(root->CurrentLevel(), "B");
    // A parameter of another type is not read as true, so this load replaces both open scenes.
    root->GotoLevel("MenuScene", std::string("chapter"));
    Settle();
    EXPECT_EQ(SceneManager::GetSceneByName("LevelA"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("LevelB"), nullptr);
    EXPECT_EQ(root->CurrentLevel(), "MenuScene");
    auto& manager = static_cast<QuillaneLevelManager&>(KeshManager::LevelManager());
    EXPECT_EQ(manager.CurrentName(), "LevelMenuScene");
    // CurrentName and LastName hold scene names with the prefix, while CurrentLevel keeps the name
    // that was requested.
    EXPECT_EQ(manager.LastName(), "LevelB");
    EXPECT_FALSE(manager.IsLoading());
}

TEST(KeshSceneManagerNames, LevelAndSceneNamesConvertBothWays) {
    EXPECT_EQ(KeshSceneManager::ExchangeSceneName("MenuScene"), "LevelMenuScene");
    // A name that already has the prefix is left as it is, so converting twice does no harm.
    EXPECT_EQ(KeshSceneManager::ExchangeSceneName("LevelMenuScene"), "LevelMenuScene");
    EXPECT_EQ(KeshSceneManager::ExchangeLevelName("LevelC1-S1-G"), "C1-S1-G");
    // Every occurrence of Level is removed, not just the leading one, so a level whose own name
    // contains that word does not survive the conversion.
    EXPECT_EQ(KeshSceneManager::ExchangeLevelName("LevelXLevel"), "X");
    EXPECT_TRUE(KeshSceneManager::IsLevel("LevelHealth"));
    EXPECT_FALSE(KeshSceneManager::IsLevel("MainScene"));
    struct Case {
        const char* in;
        const char* out;
    };
    // B is looked for before G. BaG therefore becomes GaG, with its own G kept; a G turns into B
    // only in a name without a B, and a name with neither comes back unchanged.
    for (const Case& c : {Case{"C1-S1-B", "C1-S1-G"}, Case{"C1-S1-G", "C1-S1-B"}, Case{"BaG", "GaG"}, Case{"Hall", "Hall"}})
        EXPECT_EQ(KeshSceneManager::GetAnotherSceneName(c.in), c.out) << c.in;
}

TEST_F(LevelLoadingTest, LevelObjectHidesItsPlaceholder) {
    auto* top = GameObject::Create("LevelObject");
    // The object is inactive while the component is added, so fakieObj is set before activation
    // lets the component run and hide the placeholder.
    top->SetActive(false);
    auto* placeholder = GameObject::Create("Fakie");
    auto* level = top->AddComponent<LevelObject>();
    level->fakieObj = Ptr<GameObject>(placeholder);
    top->SetActive(true);
    EXPECT_FALSE(placeholder->activeSelf());
}

// The notice object kept across loads, so that one object can move on twice.
Logo_Health* MakeLogo(const char* nextLevel, GameObject*& notice) {
    GameObject* object = GameObject::Create("Logo");
    // Activation hides the notice and starts the move to nextLevel, so the object stays off until
    // both fields are set.
    object->SetActive(false);
    DontDestroyOnLoad(object);
    notice = GameObject::Create("Notice", object->transform());
    auto* logo = object->AddComponent<Logo_Health>();
    logo->health = Ptr<GameObject>(notice);
    logo->nextLevel = nextLevel;
    object->SetActive(true);
    return logo;
}

TEST_F(LevelLoadingTest, LogoHealthHidesTheNoticeAndGoesOnBeforeItsFirstFrame) {
    GameObject* notice = nullptr;
    MakeLogo("LevelA", notice);
    EXPECT_FALSE(notice->activeSelf());
    // Hiding is immediate, but the scene change has only been requested at this point and needs
    // frames to finish.
    EXPECT_EQ(SceneManager::GetSceneByName("LevelA"), nullptr);
    Step(5);  // the load itself takes a few frames
    EXPECT_NE(SceneManager::GetSceneByName("LevelA"), nullptr);
}

TEST_F(LevelLoadingTest, StartDismissFadesInWaitsFiveSecondsFadesOutAndGoesOn) {
    GameObject* notice = nullptr;
    Logo_Health* logo = MakeLogo("LevelA", notice);
    Step(2);
    GameObject* overlay = GameObject::Create("CameraFade", nullptr, true);
    // The overlay must survive the change to LevelB, because its alpha is read once more
    // afterwards.
    DontDestroyOnLoad(overlay);
    CanvasGroup* group = overlay->AddComponent<CanvasGroup>();
    // Starting fully opaque makes the fade to 0 visible in the checks.
    group->alpha = 1;
    logo->cameraFade = Ptr<CameraFade>(overlay->AddComponent<CameraFade>());
    // The first move already went to LevelA. A different target lets the test tell the move after
    // the notice apart from it.
    logo->nextLevel = "LevelB";

    logo->StartDismiss();
    EXPECT_TRUE(notice->activeSelf());
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0);  // light after one second
    // This brings the total to 5.9 s: one second of fading plus nearly all of the five-second
    // wait, which ends at 6 s.
    StepSeconds(4.8f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    StepSeconds(0.6f);  // 6.5 s: fading out
    EXPECT_GT(group->alpha, 0);
    EXPECT_EQ(SceneManager::GetSceneByName("LevelB"), nullptr);
    // At 7.2 s the one-second fade out, which began at 6 s, is over, and the next steps leave the
    // scene time to load.
    StepSeconds(0.7f);
    Step(2);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_NE(SceneManager::GetSceneByName("LevelB"), nullptr);
}

}  // namespace
