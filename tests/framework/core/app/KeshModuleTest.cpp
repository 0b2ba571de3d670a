#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/input/GameInputGate.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class KeshModuleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameInputGate::Internal_Reset();
        KeshLevelEvents::Internal_Reset();
        LevelControlModule::currentLevel.clear();
    }
    void TearDown() override {
        GameInputGate::Internal_Reset();
        KeshLevelEvents::Internal_Reset();
        LogicModule::backCurrentWindow = nullptr;
        LogicModule::backCurrentView = nullptr;
        EngineTest::TearDown();
    }
    void PressBack() {
        Input::InjectKey(KeyCode::Escape, true);
        Step();
        Input::InjectKey(KeyCode::Escape, false);
        Step();
    }
};

TEST_F(KeshModuleTest, LevelControlFollowsLoadedLevelsOnlyWhileEnabled) {
    auto* module = GameObject::Create("Modules")->AddComponent<LevelControlModule>();
    EXPECT_EQ(LevelControlModule::instance.get(), module);
    module->Init();
    KeshLevelEvents::On_LevelLoadingHandle.Invoke("Hall");
    EXPECT_EQ(LevelControlModule::CurrentLevel(), "");
    KeshLevelEvents::On_LevelLoadedHandle.Invoke("Hall");
    EXPECT_EQ(LevelControlModule::CurrentLevel(), "Hall");
    EXPECT_TRUE(log.Contains("当前关卡：LevelHall"));
    EXPECT_EQ(module->LastLevel(), "");

    module->SetEnabled(false);
    KeshLevelEvents::On_LevelLoadedHandle.Invoke("Attic");
    EXPECT_EQ(LevelControlModule::CurrentLevel(), "Hall");
    EXPECT_TRUE(KeshLevelEvents::On_LevelLoadedHandle.IsEmpty());
    EXPECT_TRUE(KeshLevelEvents::On_ViewChangedHandle.IsEmpty());
}

TEST_F(KeshModuleTest, BackKeyBacksTheWindowBeforeTheViewWhileControllable) {
    struct Case {
        const char* name;
        bool windowOpen;
        bool controllable;
        std::vector<std::string> expected;
    };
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
        LogicModule::backCurrentWindow = [&] {
            if (!c.windowOpen) return false;
            backed.push_back("window");
            return true;
        };
        LogicModule::backCurrentView = [&] {
            backed.push_back("view");
            return true;
        };
        GameInputGate::SetControllable([&] { return c.controllable; });
        PressBack();
        EXPECT_EQ(backed, c.expected) << c.name;
    }
}

}  // namespace
