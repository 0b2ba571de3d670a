/*
 * Tests the framework's root object: its start order, pause and game speed, the dark modal and
 * camera fade, and what the settings switch on. SetUp writes settings, two prefabs and a Main
 * scene; a test then loads that scene, adds a bare KeshManager to an object of its own, or uses
 * the static calls alone. The start order is read back from the lines the manager logs. Much of
 * the state is static, so events, pause and start hook are reached without holding the root
 * object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/StartFlow.h"
#include "framework/core/debug/KeshDebugger.h"
#include "framework/core/display/CameraFade.h"
#include "framework/core/input/KeshInputManager.h"
#include "framework/core/levels/ILevelManager.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/ScreenHost.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/settings/KeshUISetting.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class KeshManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Switched off so that the start-up test can see this value arrive in
        // Application::runInBackground.
        WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {"gameSetting": {"runInBackground": false}}})");
        WriteContent("Resources/KeshUISetting.json", R"({"type": "KeshUISetting", "fields": {}})");
        WriteContent("Resources/Prefabs/Dark.json", R"({"root": {"name": "Dark", "active": false, "rectTransform": {},
            "components": [{"type": "Image"}, {"type": "DarkModal"}]}})");
        // The offset of 5 is there to be undone: the start-up test expects (0, 0) on the instance,
        // which shows that the manager resets the rectangle.
        WriteContent("Resources/Prefabs/Fade.json", R"({"root": {"name": "Fade", "rectTransform": {"offsetMin": [5, 5]},
            "components": [{"type": "Image"}, {"type": "CanvasGroup", "fields": {"alpha": 0}}, {"type": "CameraFade"}]}})");
        // The ref numbers point at the ids in the same file, such as windowLayer at object 7,
        // "Windows". The extra modules are listed as 5 then 4, against the order of the
        // components, so the log shows that the list decides which module starts first.
        WriteContent("Scenes/Main.json", R"({"objects": [{"id": 1, "name": "Root", "rectTransform": {},
            "components": [
              {"type": "Canvas", "id": 2}, {"type": "CanvasScaler", "id": 3},
              {"type": "LevelControlModule", "id": 4}, {"type": "LogicModule", "id": 5},
              {"type": "KeshManager", "fields": {"rootCanvas": {"ref": 2}, "canvasScaler": {"ref": 3}, "uiParent": {"ref": 8},
                 "darkPrefab": "Prefabs/Dark", "camreaFadePrefab": "Prefabs/Fade",
                 "sceneLayer": {"ref": 6}, "windowLayer": {"ref": 7}, "extraModules": [{"ref": 5}, {"ref": 4}]}}],
            "children": [{"id": 6, "name": "Views", "rectTransform": {}}, {"id": 7, "name": "Windows", "rectTransform": {}},
                         {"id": 8, "name": "UI", "rectTransform": {}}]}]})");
    }
    void TearDown() override {
        // The installed hooks capture locals of a test by reference, so none may be left behind
        // once the test has returned.
        StartFlow::Install(nullptr);
        EngineTest::TearDown();
    }

    // Picks the manager's own lines out of the log, in order, and cuts the 13 characters of
    // "KeshManager: " from the front.
    std::vector<std::string> StartupLines() const {
        std::vector<std::string> lines;
        for (const LogLine& line : log.Lines())
            if (line.text.starts_with("KeshManager: ")) lines.push_back(line.text.substr(13));
        return lines;
    }
};

TEST_F(KeshManagerTest, StartsUpInItsFixedOrderAndHandsOverBeforeTheFirstFrame) {
    // Both start at the opposite of what is expected, so the test also fails if the callback never
    // runs.
    bool managerReadyAtInited = false, screensSetAtInited = true;
    KeshManager::On_InitedHandle().Add(Delegate<void()>(this, "inited", [&] {
        managerReadyAtInited = KeshManager::LevelManager().IsInit();
        screensSetAtInited = GUIControl::Property() != nullptr;
    }));
    int handOvers = 0;
    StartFlow::Install([&] { ++handOvers; });
    ASSERT_NE(SceneManager::LoadSceneNow("Main"), nullptr);
    // Loading the scene does not yet hand over to the game; that happens in the step that follows.
    EXPECT_EQ(handOvers, 0);
    Step();
    EXPECT_EQ(handOvers, 1);
    // "inited" comes before "GUIControl", which is why a listener of the inited event finds the
    // level manager ready but no screen property yet.
    EXPECT_EQ(StartupLines(),
              (std::vector<std::string>{"level manager DefaultLevelManager", "inited", "GUIControl", "dark modal", "sub-settings game",
                                        "sub-settings version control", "sub-settings log", "sub-settings platform", "module LogicModule",
                                        "module LevelControlModule", "handed over to the game"}));
    EXPECT_TRUE(managerReadyAtInited);
    EXPECT_FALSE(screensSetAtInited);

    KeshManager* root = KeshManager::Current();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(KeshManager::IsReady());
    EXPECT_TRUE(KeshManager::Inited());
    ASSERT_NE(root->GetDarkModal(), nullptr);
    ASSERT_NE(root->GetCameraFade(), nullptr);
    GameObject* dark = root->GetDarkModal()->gameObject();
    GameObject* fade = root->GetCameraFade()->gameObject();
    EXPECT_EQ(dark->name, "DarkModal");
    EXPECT_EQ(fade->name, "CameraFade");
    // The dark modal belongs in the window layer, among the windows it sits behind, while the fade
    // goes under the general UI parent.
    EXPECT_EQ(dark->transform()->parent()->gameObject()->name, "Windows");
    EXPECT_EQ(fade->transform()->parent()->gameObject()->name, "UI");
    EXPECT_EQ(static_cast<RectTransform*>(fade->transform())->offsetMin(), (Vector2{0, 0}));
    EXPECT_FALSE(fade->activeSelf());  // clear until a fade asks for dark
    EXPECT_NE(root->RootCanvas(), nullptr);
    // The game settings' switch decides after the root object's own.
    EXPECT_FALSE(Application::runInBackground());
    // Kept across scene loads.
    EXPECT_EQ(root->gameObject()->scene()->name, "DontDestroyOnLoad");
}

TEST_F(KeshManagerTest, WithoutAGameStartTheFrameworkRunsOnItsOwn) {
    ASSERT_NE(SceneManager::LoadSceneNow("Main"), nullptr);
    Step();
    EXPECT_EQ(StartupLines().back(), "no game start installed");
    // A second root object in a later scene steps aside without starting anything again.
    int handOvers = 0;
    // Installed after the first root has already started without one, so a count above zero could
    // come just from the second root.
    StartFlow::Install([&] { ++handOvers; });
    // Held by a Ptr because the second root is destroyed during the step; the Ptr then reads as
    // null where a raw pointer would dangle.
    Ptr<KeshManager> copy(GameObject::Create("Copy")->AddComponent<KeshManager>());
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(handOvers, 0);
    // Still one line, so the copy did not run the start sequence again.
    EXPECT_EQ(log.Count("KeshManager: inited"), 1);
    EXPECT_NE(KeshManager::Current(), nullptr);
}

TEST_F(KeshManagerTest, PauseAndResumeKeepTheTimeScaleOfThePause) {
    int pauses = 0, resumes = 0;
    KeshManager::On_PauseHandle().Add(Delegate<void()>(this, "p", [&] { ++pauses; }));
    KeshManager::On_ResumeHandle().Add(Delegate<void()>(this, "r", [&] { ++resumes; }));
    // Resuming without a pause raises no event.
    KeshManager::ResumeGame();
    EXPECT_EQ(resumes, 0);
    KeshManager::GameSpeed(0.5f);
    KeshManager::PauseGame();
    // The second pause is ignored. If it ran, it would raise the event again and remember the
    // stopped scale of 0 in place of 0.5.
    KeshManager::PauseGame();
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(KeshManager::IsPause());
    EXPECT_EQ(Time::timeScale(), 0);
    // A speed set during the pause does not outlast it: resuming puts back the 0.5 from before the
    // pause, not 2.
    KeshManager::GameSpeed(2);
    KeshManager::ResumeGame();
    EXPECT_EQ(resumes, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    KeshManager::ResetGameSpeed();
    EXPECT_FLOAT_EQ(KeshManager::GameSpeed(), 1);
}

TEST_F(KeshManagerTest, ResetGameSpeedSetsOneAndLeavesThePause) {
    int resumes = 0;
    KeshManager::On_ResumeHandle().Add(Delegate<void()>(this, "r", [&] { ++resumes; }));
    KeshManager::GameSpeed(0.5f);
    KeshManager::PauseGame();
    // Sets the scale to 1 at once but neither ends the pause nor raises the resume event, so time
    // moves again while IsPause still answers true.
    KeshManager::ResetGameSpeed();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(KeshManager::IsPause());
    EXPECT_EQ(resumes, 0);
    KeshManager::ResumeGame();  // still paused, so the resume runs and brings back the speed before it
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(KeshManager::IsPause());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(KeshManagerTest, FullDisplayIsARatioAboveOnePointEightSix) {
    struct Case {
        float w, h;
        bool full;
    };
    // The longer side is divided by the shorter, so orientation does not matter: 2160 / 1080 = 2
    // and 2340 / 1080 is about 2.17, both full, while 1920 / 1080 is about 1.78. 1860 x 1000 is
    // exactly 1.86 and does not count, as the ratio must be above the limit.
    for (const Case& c : {Case{2160, 1080, true}, Case{1080, 2340, true}, Case{1920, 1080, false}, Case{1860, 1000, false}})
        EXPECT_EQ(KeshManager::IsFullDisplay(c.w, c.h), c.full) << c.w << "x" << c.h;
}

TEST_F(KeshManagerTest, LowMemoryAndFocusReachTheStaticEvents) {
    // The scene brings in the root object, which passes the engine's notices on to the static
    // events.
    ASSERT_NE(SceneManager::LoadSceneNow("Main"), nullptr);
    std::vector<std::string> heard;
    KeshManager::OnLowMemoryHandle().Add(Delegate<void()>(this, "low", [&] { heard.push_back("low memory"); }));
    KeshManager::On_ApplicationSuspendHandle().Add(Delegate<void()>(this, "s", [&] { heard.push_back("suspend"); }));
    KeshManager::On_ApplicationResumeHandle().Add(Delegate<void()>(this, "r", [&] { heard.push_back("resume"); }));
    EngineAccess::RaiseLowMemory<Application>();
    // Losing the focus is heard as suspend and getting it back as resume.
    EngineAccess::SetFocus<Application>(false);
    EngineAccess::SetFocus<Application>(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"low memory", "suspend", "resume"}));
    EXPECT_FALSE(KeshManager::IsPause());  // focus changes pause nothing
}

TEST_F(KeshManagerTest, FadesForwardToTheCameraFadeAndDoNothingWithoutOne) {
    // Added without any prefab set, so this root has no camera fade.
    auto* bare = GameObject::Create("Bare")->AddComponent<KeshManager>();
    bool called = false;
    bare->LightToDark(0, [&] { called = true; });
    Step(3);
    // Without a fade the callback is dropped and not called at once, so a caller must not rely on
    // it to carry on.
    EXPECT_FALSE(called);
    EXPECT_FALSE(bare->IsCameraFadeDark());
    // Removed before the scene loads; otherwise Main's root would be the second one and would step
    // aside.
    DestroyImmediate(bare->gameObject());

    ASSERT_NE(SceneManager::LoadSceneNow("Main"), nullptr);
    KeshManager* root = KeshManager::Current();
    root->LightToDark(0.2f, [&] { called = true; });
    // The answer is true as soon as the fade is asked for, while the callback waits until the 0.2
    // seconds have run.
    EXPECT_TRUE(root->IsCameraFadeDark());
    StepSeconds(0.3f);
    EXPECT_TRUE(called);
}

TEST_F(KeshManagerTest, TheDarkModalFollowsTheNewestModalWindow) {
    WriteContent("Resources/Windows/Note.json", R"({"root": {"name": "Note", "active": false, "rectTransform": {},
        "components": [{"type": "KeshWindow", "fields": {"modal": true, "modalAlpha": 0.4}}]}})");
    ASSERT_NE(SceneManager::LoadSceneNow("Main"), nullptr);
    int blurCloses = 0;
    KeshManager::On_CloseSceneBlurHandle().Add(Delegate<void()>(this, "c", [&] { ++blurCloses; }));
    DarkModal* dark = KeshManager::Current()->GetDarkModal();
    ASSERT_NE(dark, nullptr);
    GUIControl::OpenWindow("Note");
    StepSeconds(1);
    EXPECT_TRUE(dark->gameObject()->activeSelf());
    // A lower bound, as a window change may raise the event more than once.
    EXPECT_GE(blurCloses, 1);
    GUIControl::CloseWindow("Note");
    StepSeconds(1);
    EXPECT_FALSE(GUIControl::IsWindowShow("Note"));
    EXPECT_GE(blurCloses, 2);
}

// Windows "Note" (modal) and "Plain" (not), the Main scene loaded.
void WriteNoteAndPlain(test::TempDir& content) {
    // Note calls for the dark modal and Plain does not, so a test can open Plain to cause a window
    // change that gives the modal no new window to follow.
    content.Write("Resources/Windows/Note.json", R"({"root": {"name": "Note", "active": false, "rectTransform": {},
        "components": [{"type": "KeshWindow", "fields": {"modal": true, "modalAlpha": 0.4}}]}})");
    content.Write("Resources/Windows/Plain.json", R"({"root": {"name": "Plain", "active": false, "rectTransform": {},
        "components": [{"type": "KeshWindow", "fields": {"modal": false}}]}})");
}

TEST_F(KeshManagerTest, TheRootsDarkModalComesBackWhenTheHostGoes) {
    WriteNoteAndPlain(content);
    ASSERT_NE(SceneManager::LoadSceneNow("Main"), nullptr);
    KeshManager* root = KeshManager::Current();
    // The test is about whether this object survives the host, and a Ptr reads as null if it does
    // not.
    Ptr<DarkModal> dark(root->GetDarkModal());
    ASSERT_TRUE(dark);

    // A scene's own host takes the screens over, then its scene goes.
    GameObject* hostObject = GameObject::Create("Host", nullptr, true);
    // Kept inactive while it is put together, so the host wakes up with both layers already set
    // when it is activated below.
    hostObject->SetActive(false);
    auto* host = hostObject->AddComponent<ScreenHost>();
    host->sceneLayer = Ptr<Transform>(GameObject::Create("HostViews", hostObject->transform(), true)->transform());
    host->windowLayer = Ptr<Transform>(GameObject::Create("HostWindows", hostObject->transform(), true)->transform());
    hostObject->SetActive(true);
    GUIControl::OpenWindow("Note");
    ASSERT_EQ(GUIControl::GetWindow("Note")->transform()->parent(), host->windowLayer.get());
    // While the host is in charge the window opens in the host's layer, and the root's own dark
    // modal stays hidden.
    EXPECT_FALSE(dark->gameObject()->activeSelf());
    Destroy(hostObject);
    Step();

    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->transform()->parent(), root->windowLayer.get());
    // The open window was a child of the host's layer and went with it, so the list must not keep
    // a dead entry.
    EXPECT_TRUE(GUIControl::CurrentWindowList().empty());
    ASSERT_NE(GUIControl::Property(), nullptr);
    // Both layers are the root's again, without any call from the test to bring them back.
    EXPECT_EQ(GUIControl::Property()->windowLayerParent.get(), root->windowLayer.get());
    EXPECT_EQ(GUIControl::Property()->viewLayerParent.get(), root->sceneLayer.get());

    // Opening the same window again shows that the restored layers work: a new Note is made under
    // the root's layer and the modal binds to it.
    GUIControl::OpenWindow("Note");
    KeshWindow* note = GUIControl::GetWindow("Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->transform()->parent(), root->windowLayer.get());
    EXPECT_TRUE(dark->gameObject()->activeSelf());
    EXPECT_EQ(dark->bindWindow.get(), note);
    // The modal sits directly before its window among the siblings, with nothing between them.
    EXPECT_EQ(dark->transform()->GetSiblingIndex() + 1, note->transform()->GetSiblingIndex());
    // The text reports a screen name registered twice. The first Note must therefore have left the
    // registry when the host was destroyed.
    EXPECT_EQ(log.Count("重复注册ScreenName"), 0) << log.Joined();
}

TEST_F(KeshManagerTest, ADeadWindowLayerNeverHidesTheDarkModal) {
    WriteNoteAndPlain(content);
    ASSERT_NE(SceneManager::LoadSceneNow("Main"), nullptr);
    DarkModal* dark = KeshManager::Current()->GetDarkModal();
    ASSERT_NE(dark, nullptr);
    GUIControl::OpenWindow("Note");
    ASSERT_TRUE(dark->gameObject()->activeSelf());
    GameObject* gone = GameObject::Create("GoneLayer", nullptr, true);
    ScreenProperty property;
    property.viewLayerParent = Ptr<Transform>(gone->transform());
    property.windowLayerParent = Ptr<Transform>(gone->transform());
    // Puts layers in force that are destroyed in the next line, so GUIControl is left holding dead
    // pointers while Note, opened earlier in the root's layer, is still alive.
    GUIControl::Internal_Init(property, {});
    DestroyImmediate(gone);
    GUIControl::OpenWindow("Plain");  // a window change while the layer in force is dead
    EXPECT_TRUE(dark->gameObject()->activeSelf());
    // The modal keeps following Note: a dead layer must not be read as having no modal window.
    EXPECT_EQ(dark->bindWindow.get(), GUIControl::GetWindow("Note"));
}

TEST_F(KeshManagerTest, FingerInputStartsWithTheRootObjectOnlyWhenTheSettingsAskForIt) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        // Whether finger input has started is static, so each value of the switch needs a fresh
        // engine run.
        Restart();
        WriteContent("Resources/KeshSetting.json",
                     std::string(R"({"type": "KeshSetting", "fields": {"fingerGestureEnable": )") + (enabled ? "true" : "false") + "}}");
        // Drops settings that were loaded before, so that Instance reads the file just written.
        // The two asserts below confirm it before the switch is relied on.
        Resources::UnloadUnusedAssets();
        ASSERT_NE(KeshSetting::Instance(), nullptr);
        ASSERT_EQ(KeshSetting::Instance()->fingerGestureEnable, enabled);
        GameObject* root = GameObject::Create("Root");
        root->AddComponent<KeshManager>();
        // Checked without a step: finger input starts while the component is being added.
        EXPECT_EQ(KeshInputManager::isInited(), enabled);
        DestroyImmediate(root);
    }
}

TEST_F(KeshManagerTest, TheSettingsSwitchStartsTheDebuggerWhichShowsAndClosesByItsObject) {
    WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {"showDebugger": true}})");
    // Needed here too, so that the new file replaces the settings written by SetUp.
    Resources::UnloadUnusedAssets();
    GameObject* root = GameObject::Create("Root");
    auto* manager = root->AddComponent<KeshManager>();
    // Exists as soon as the manager has been added. It is an object of its own in the persistent
    // scene and not a child of the root.
    GameObject* debugger = GameObject::Find("Debugger");
    ASSERT_TRUE(debugger);
    EXPECT_TRUE(debugger->GetComponent<KeshDebugger>());
    EXPECT_EQ(debugger->scene()->name, "DontDestroyOnLoad");
    manager->CloseDebugger();
    // Closing just deactivates the object, and ShowDebugger activates the same one again, so no
    // second debugger is made.
    EXPECT_FALSE(debugger->activeSelf());
    manager->ShowDebugger();
    EXPECT_TRUE(debugger->activeSelf());
    EXPECT_EQ(GameObject::Find("Debugger"), debugger);
    // A debugger destroyed behind the root object's back is made again, not reached through.
    DestroyImmediate(debugger);
    manager->ShowDebugger();
    GameObject* again = GameObject::Find("Debugger");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->GetComponent<KeshDebugger>());
    DestroyImmediate(root);
}

}  // namespace
