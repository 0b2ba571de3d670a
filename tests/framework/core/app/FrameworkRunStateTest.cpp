// The framework's state lasts one engine run: listeners, gates and the frame hub of one run are
// gone when the next starts, and each run makes its own.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Lifecycle.h"
#include "framework/core/app/KeshFrameManager.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/input/KeshInputManager.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/screens/ScreenHost.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

class FrameworkRunStateTest : public test::EngineTest {};

TEST_F(FrameworkRunStateTest, ANewRunStartsWithoutTheListenersOfTheLastOne) {
    // Pairs a way to listen with a way to count, so that one loop covers events whose handlers
    // have different signatures.
    struct Case {
        const char* event;
        std::function<void(const int* owner)> listen;
        std::function<size_t()> count;
    };
    const Case cases[] = {
        {"KeshManager::On_InitedHandle", [](const int* o) { KeshManager::On_InitedHandle().Add(Delegate<void()>(o, "a", [] {})); },
         [] { return KeshManager::On_InitedHandle().Count(); }},
        {"KeshManager::OnLowMemoryHandle", [](const int* o) { KeshManager::OnLowMemoryHandle().Add(Delegate<void()>(o, "a", [] {})); },
         [] { return KeshManager::OnLowMemoryHandle().Count(); }},
        {"KeshScreen::On_ShowingHandle",
         [](const int* o) { KeshScreen::On_ShowingHandle().Add(Delegate<void(KeshScreen*)>(o, "a", [](KeshScreen*) {})); },
         [] { return KeshScreen::On_ShowingHandle().Count(); }},
        {"ScreenHost::On_CloseSceneBlurHandle",
         [](const int* o) { ScreenHost::On_CloseSceneBlurHandle().Add(Delegate<void()>(o, "a", [] {})); },
         [] { return ScreenHost::On_CloseSceneBlurHandle().Count(); }},
        {"GUIControl::On_WindowChangeHandle", [](const int* o) { GUIControl::On_WindowChangeHandle().Add(Delegate<void()>(o, "a", [] {})); },
         [] { return GUIControl::On_WindowChangeHandle().Count(); }},
        {"KeshInputManager::OnFingersUpdated",
         [](const int* o) { KeshInputManager::OnFingersUpdated().Add(Delegate<void()>(o, "a", [] {})); },
         [] { return KeshInputManager::OnFingersUpdated().Count(); }},
        {"LocalizationManager::On_LanguageChanged",
         [](const int* o) { LocalizationManager::On_LanguageChanged().Add(Delegate<void()>(o, "a", [] {})); },
         [] { return LocalizationManager::On_LanguageChanged().Count(); }},
    };
    // A plain int on the test's stack outlives the restart. The listeners therefore cannot
    // disappear because their owner died; the restart itself has to drop them.
    int owner = 0;
    // All listeners are added before the first count, so a count of one also shows that no two of
    // these events share a list.
    for (const Case& c : cases) c.listen(&owner);
    for (const Case& c : cases) EXPECT_EQ(c.count(), 1u) << c.event;
    // Ends the engine run and starts the next within the same process, where static lists would
    // otherwise carry over.
    Restart();
    for (const Case& c : cases) EXPECT_EQ(c.count(), 0u) << c.event << " kept a listener of the last run";
}

TEST_F(FrameworkRunStateTest, GatesAndTheBackKeyHooksStartOpenAndEmpty) {
    // The gates ask a stored function each time; these answer false so that they differ from the
    // open state expected after the restart.
    GameInputGate::SetControllable([] { return false; });
    GameInputGate::SetClickableNotUI([] { return false; });
    LogicModule::backCurrentView() = [] { return true; };
    // Proves that the gate was really shut. Without this the checks after the restart could pass
    // even if SetControllable had no effect.
    ASSERT_FALSE(GameInputGate::Controllable());
    Restart();
    EXPECT_TRUE(GameInputGate::Controllable());
    EXPECT_TRUE(GameInputGate::ClickableNotUI());
    // Tests whether a hook is stored and does not call it: the accessor returns the hook itself,
    // and an empty one reads as false.
    EXPECT_FALSE(LogicModule::backCurrentView());
}

TEST_F(FrameworkRunStateTest, ADestroyedFrameHubStaysGoneForItsRunOnly) {
    KeshFrameManager* hub = KeshFrameManager::Instance();
    ASSERT_NE(hub, nullptr);
    // Destroyed at once and not at the next step, so the checks that follow see the hub already
    // gone.
    DestroyImmediate(hub->gameObject());
    EXPECT_TRUE(KeshFrameManager::IsDestroy());
    // Within the same run Instance gives null and does not make a replacement, so callers have to
    // expect null after the hub's destruction.
    EXPECT_EQ(KeshFrameManager::Instance(), nullptr);
    Restart();
    EXPECT_FALSE(KeshFrameManager::IsDestroy());
    KeshFrameManager* again = KeshFrameManager::Instance();
    ASSERT_NE(again, nullptr);
    // The old pointer is dangling by now and the new hub may even get the same address, so the
    // test asks for liveness and does not compare the two.
    EXPECT_TRUE(again->IsAlive());
}

}  // namespace
}  // namespace kesh
