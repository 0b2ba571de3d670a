/*
 * Checks how the game view controls the scroll gate, follows the switch between story and play,
 * and asks before quitting. View builds one by hand with a CanvasGroup whose alpha and raycast
 * flags show the mode. The gate opens a short time after the view is enabled and closes when the
 * view is destroyed, so tests step frames before they rely on it.
 */
#include "game/screens/UI_GameView.h"

#include <gtest/gtest.h>

#include "framework/data/SaveDataManager.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/AlertWindow.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class GameViewTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteContent("Resources/Windows/AlertWindow.json", R"({"root": {"name": "AlertWindow", "active": false, "rectTransform": {},
            "components": [{"type": "AlertWindow", "fields": {"child": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Panel", "rectTransform": {}}]}})");
        WriteContent("Resources/Windows/Other.json",
                     R"({"root": {"name": "Other", "active": false, "rectTransform": {}, "components": [{"type": "KeshWindow"}]}})");
    }
    UI_GameView* View() {
        GameObject* go = GameObject::Create("GameView", nullptr, true);
        // Kept inactive while components are added, so that the CanvasGroup is already there when
        // the view is enabled.
        go->SetActive(false);
        group = go->AddComponent<CanvasGroup>();
        auto* view = go->AddComponent<UI_GameView>();
        go->SetActive(true);
        return view;
    }
    static bool AlertShown() { return GUIControl::IsWindowShow(ScreenName::AlertWindow); }
    CanvasGroup* group = nullptr;
};

TEST_F(GameViewTest, InitialisesTheScrollGateAfterFourTenthsAndFollowsTheGameMode) {
    UI_GameView* view = View();
    EXPECT_EQ(UI_GameView::gameViewController(), view);
    // The two steps bracket the delay: the gate is still closed at 0.35 s and open at 0.45 s.
    StepSeconds(0.35f);
    EXPECT_FALSE(VellicorGameManager::ScrollDragable());
    StepSeconds(0.1f);
    EXPECT_TRUE(VellicorGameManager::ScrollDragable());

    VellicorGameManager::InStoryModel();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(group->interactable);
    VellicorGameManager::InPlayModel();
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(GameViewTest, AGameViewThatIsGoneClosesTheScrollGate) {
    UI_GameView* view = View();
    StepSeconds(0.5f);
    DestroyImmediate(view->gameObject());
    EXPECT_EQ(UI_GameView::gameViewController(), nullptr);
    EXPECT_FALSE(VellicorGameManager::ScrollDragable());
    VellicorGameManager::InStoryModel();  // the hook finds no view
}

TEST_F(GameViewTest, ShowingRunsTheLoadStepItIsGivenAndMarksAGameStarted) {
    UI_GameView* view = View();
    int runs = 0;
    // Stored as std::function because std::any matches the exact type: an any holding the bare
    // lambda would not be recognised as a std::function<void()>. No argument and an int are both
    // passed over, so only the third show adds to the count.
    std::function<void()> load = [&runs] { ++runs; };
    view->OnShowIng({});
    view->OnShowIng({std::any(42)});
    view->OnShowIng({std::any(load)});
    EXPECT_EQ(runs, 1);
    view->OnShowed();
    EXPECT_TRUE(Keshgame::SaveDataManager::Global().GetBool("ContainsGame"));
}

TEST_F(GameViewTest, TheQuitAlertWaitsForNoWindowAndTheHomeButtonAlsoForTheClickGate) {
    StartRoot();
    UI_GameView* view = View();
    auto* home = view->gameObject()->AddComponent<GameViewHome>();
    // A scroll in progress blocks the home button. The same call succeeds once the flag is
    // cleared, which shows that the flag alone was in the way.
    VellicorGameManager::scrollDraging() = true;
    home->ShowPauseWindow();
    EXPECT_FALSE(AlertShown());
    VellicorGameManager::scrollDraging() = false;
    home->ShowPauseWindow();
    ASSERT_TRUE(AlertShown());
    auto* alert = dynamic_cast<AlertWindow*>(GUIControl::GetWindow(ScreenName::AlertWindow));
    EXPECT_EQ(alert->currentType, AlertButtonType::confirmAndCancel);
    GUIControl::CloseAllWindows();
    StepSeconds(1);
    GUIControl::OpenWindow("Other");  // any shown window blocks it
    ASSERT_TRUE(GUIControl::IsWindowShow("Other"));
    // The back handler is called on the view itself, not through the home button, so this checks
    // that an open window of another kind is enough to hold the alert back.
    view->OnBackScreenHandle();
    EXPECT_FALSE(AlertShown());
}

}  // namespace
}  // namespace kesh::test
