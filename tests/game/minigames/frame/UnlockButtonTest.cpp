/*
 * Puts an unlock button on an open game window and clicks it with the debug setting off and on.
 * Without the setting the button hides itself and the click changes nothing; with it the game is
 * solved immediately.
 */
#include "game/minigames/frame/UnlockButton.h"

#include "engine/ui/Selectable.h"
#include "framework/core/settings/KeshSetting.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace kesh::test {
namespace {

class UnlockButtonTest : public MiniGameTest {};

TEST_F(UnlockButtonTest, SolvesTheOpenGameOnlyWithTheDebugSetting) {
    struct Case {
        bool debug;
        bool buttonShown;
        int status;
    };
    for (const Case& c : {Case{false, false, 0}, Case{true, true, 1}}) {
        SCOPED_TRACE(c.debug);
        // Set before the button is created, because the button decides on activation whether to
        // stay visible.
        KeshSetting::Instance()->showDebugger = c.debug;
        UI_MiniGameWindow* window = Open("A_B_C_2");
        ASSERT_NE(window, nullptr);
        StepSeconds(0.6f);
        GameObject* go = GameObject::Create("Unlock", window->transform(), true);  // on the window, over the dark modal
        go->SetActive(false);
        dynamic_cast<RectTransform*>(go->transform())->sizeDelta = {100, 100};
        go->transform()->SetPosition({200, 900, 0});
        go->AddComponent<Image>();
        go->AddComponent<Button>();
        go->AddComponent<UnlockButton>();
        go->SetActive(true);
        EXPECT_EQ(go->activeSelf(), c.buttonShown);
        // From here on only story events caused by the button are counted.
        events.clear();
        Click(200, 900);
        EXPECT_EQ(GameStatus("A_B_C_2"), c.status) << "the statuses are written at once";
        // The expected status serves as the expected event count too: 0 with the button hidden, 1
        // with it shown.
        EXPECT_EQ(Posts("OnMGStoryModel"), c.status);
        StepSeconds(0.7f);
        Click(200, 900);  // solved now: nothing more
        EXPECT_EQ(Posts("OnMGStoryModel"), c.status);
        GUIControl::CloseAllWindows();
        StepSeconds(0.5f);
        DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace kesh::test
