/*
 * Drives the level-control and logic modules in a test engine, and checks what they record, log or
 * play. The tests raise the manager's level events, inject the Escape key and install recording
 * lambdas as the back handlers and scene-switch effects. These handlers, the effects table and the
 * current level are static, so they outlive a test's game objects. The fixture therefore empties
 * the level before each test and drops the back handlers and effects after it. The last test
 * instead builds a manager with a camera-fade prefab and follows a dark screen until the fade is
 * gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/display/CameraFade.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/screens/GUIControl.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class KeshModuleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A level name left by an earlier test would break the check that a level still loading is
        // not yet current.
        LevelControlModule::currentLevel().clear();
    }
    // The tests install lambdas that capture their locals by reference. Those locals are gone by
    // now, so the lambdas are dropped before the base teardown does any further work.
    void TearDown() override {
        LogicModule::backCurrentWindow() = nullptr;
        LogicModule::backCurrentView() = nullptr;
        LogicModule::effects() = {};
        EngineTest::TearDown();
    }
    // Gives press and release a frame each, so that the next call counts as a new press and not as
    // a key still held down.
    void PressBack() {
        Input::InjectKey(KeyCode::Escape, true);
        Step();
        Input::InjectKey(KeyCode::Escape, false);
        Step();
    }
};

TEST_F(KeshModuleTest, LevelControlFollowsLoadedLevelsOnlyWhileEnabled) {
    auto* module = GameObject::Create("Modules")->AddComponent<LevelControlModule>();
    EXPECT_EQ(LevelControlModule::instance().get(), module);
    module->Init();
    // The loading event alone must not move the current level; that waits for the loaded event.
    KeshManager::On_LevelLoadingHandle().Invoke("Hall");
    EXPECT_EQ(LevelControlModule::CurrentLevel(), "");
    KeshManager::On_LevelLoadedHandle().Invoke("Hall");
    EXPECT_EQ(LevelControlModule::CurrentLevel(), "Hall");
    EXPECT_TRUE(log.Contains("当前关卡：LevelHall"));
    // Hall is the first level loaded, so there is no earlier one to report.
    EXPECT_EQ(module->LastLevel(), "");

    module->SetEnabled(false);
    KeshManager::On_LevelLoadedHandle().Invoke("Attic");
    EXPECT_EQ(LevelControlModule::CurrentLevel(), "Hall");
    // Disabling has to take the module's handlers off the events, not just make them ignore calls:
    // both events end up without any listener.
    EXPECT_TRUE(KeshManager::On_LevelLoadedHandle().IsEmpty());
    EXPECT_TRUE(GUIControl::On_ViewChangeHandle().IsEmpty());
}

TEST_F(KeshModuleTest, BackKeyBacksTheWindowBeforeTheViewWhileControllable) {
    struct Case {
        const char* name;
        bool windowOpen;
        bool controllable;
        std::vector<std::string> expected;
    };
    // The story-mode row has an open window too, so its empty result can come only from the closed
    // input gate.
    const Case cases[] = {
        {"window open", true, true, {"window"}},
        {"view only", false, true, {"view"}},
        {"story mode", true, false, {}},
    };
    auto* logic = GameObject::Create("Logic")->AddComponent<LogicModule>();
    logic->Init();
    EXPECT_EQ(LogicModule::Instance(), logic);
    for (const Case& c : cases) {
        std::vector<std::string> backed;
        // The return value decides who gets the key: false means there was no window to back, and
        // the press passes on to the view handler; true ends it here.
        LogicModule::backCurrentWindow() = [&] {
            if (!c.windowOpen) return false;
            backed.push_back("window");
            return true;
        };
        LogicModule::backCurrentView() = [&] {
            backed.push_back("view");
            return true;
        };
        GameInputGate::SetControllable([&] { return c.controllable; });
        PressBack();
        EXPECT_EQ(backed, c.expected) << c.name;
    }
}

TEST_F(KeshModuleTest, SceneSwitchEffectsPlayOnlyWhenFreeOrStrong) {
    struct Case {
        const char* name;
        bool running;
        bool strong;
        bool plays;
    };
    // Only the row that is busy and not strong is refused; a strong request plays over a running
    // effect.
    const Case cases[] = {
        {"free", false, false, true},
        {"busy", true, false, false},
        {"busy but strong", true, true, true},
    };
    auto* logic = GameObject::Create("Logic")->AddComponent<LogicModule>();
    for (const Case& c : cases) {
        std::vector<std::string> played;
        int finished = 0;
        LogicModule::effects().isRunning = [&] { return c.running; };
        LogicModule::effects().playHole = [&](BaseObject*, bool forward, bool, std::function<void()> finish) {
            played.push_back(forward ? "hole forward" : "hole back");
            // Finishing inside the call lets the test count callbacks without stepping frames.
            if (finish) finish();
        };
        LogicModule::effects().playDark = [&](BaseObject*, float duration, bool toDark, bool, std::function<void()> finish) {
            // The duration is noted in whole tenths, so 0.5 becomes 5 and the entry reads "to
            // light 5".
            played.push_back(std::string(toDark ? "to dark " : "to light ") + std::to_string(static_cast<int>(duration * 10)));
            if (finish) finish();
        };
        logic->ShowHoleEffect(true, c.strong, [&] { ++finished; });
        logic->ShowSceneSwitchEffect(0.5f, false, c.strong, [&] { ++finished; });
        EXPECT_EQ(played, c.plays ? (std::vector<std::string>{"hole forward", "to light 5"}) : std::vector<std::string>{}) << c.name;
        EXPECT_EQ(finished, c.plays ? 2 : 0) << c.name;
        // A refused request leaves the flag alone. In the busy row it is still true from the dark
        // switch that ended the free row, while a switch to light that plays sets it to false.
        EXPECT_EQ(logic->IsDarkForwardRunning(), !c.plays) << c.name;
        logic->ShowSceneSwitchEffect(0.5f, true, true, nullptr);  // back to dark for the next case
    }
    // Without the effects installed a play finishes at once, so callers never wait forever.
    LogicModule::effects() = {};
    int finished = 0;
    logic->ShowSceneSwitchEffect(1, true, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

TEST_F(KeshModuleTest, LevelEnteredFadesInADarkCameraFade) {
    WriteContent("Resources/Prefabs/Fade.json", R"({"root": {"name": "Fade", "rectTransform": {},
        "components": [{"type": "CanvasGroup"}, {"type": "CameraFade"}]}})");
    GameObject* rootObject = GameObject::Create("Root");
    // Kept inactive until the fade prefab is assigned, so the manager finds it when it wakes up
    // and can build its camera fade.
    rootObject->SetActive(false);
    auto* root = rootObject->AddComponent<KeshManager>();
    root->camreaFadePrefab = Ptr<GameObject>(Resources::Load<GameObject>("Prefabs/Fade"));
    rootObject->SetActive(true);
    ASSERT_NE(root->GetCameraFade(), nullptr);
    root->LightToDark(0, nullptr);
    Step(2);
    ASSERT_TRUE(root->IsCameraFadeDark());
    auto* logic = GameObject::Create("Logic")->AddComponent<LogicModule>();
    logic->LevelEntered();
    // The dark state ends within the call itself, but the fade object stays active while it fades
    // and is switched off only when that has run out, here within 0.6 seconds.
    EXPECT_FALSE(root->IsCameraFadeDark());
    StepSeconds(0.6f);
    EXPECT_FALSE(root->GetCameraFade()->gameObject()->activeSelf());
}

}  // namespace
