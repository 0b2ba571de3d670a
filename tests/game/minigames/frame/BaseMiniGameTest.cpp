/*
 * Solves games by a click or a direct call and follows the outcome on the stepped clock: events go
 * out at once and the statuses follow 0.6 s later. With the unlock motion, story mode closes input
 * and holds the window open against the back key; without it play goes on and the back key closes
 * the window. The last case builds the component by hand, with no window around it.
 */
#include "game/minigames/frame/BaseMiniGame.h"

#include "tests/game/minigames/MiniGameFixture.h"

namespace kesh::test {
namespace {

class BaseMiniGameTest : public MiniGameTest {};

TEST_F(BaseMiniGameTest, UnlockPostsAtOnceAndAppliesTheStatusesAtSixTenths) {
    UI_MiniGameWindow* window = Open("A_B_C_2");
    ASSERT_NE(window, nullptr);
    StepSeconds(0.6f);
    // Drops what the opening posted, so the exact list below holds the click's events alone.
    events.clear();
    ClickGame();
    EXPECT_EQ(events, (std::vector<std::string>{"OnBubbleBoxClosed", "OnMGStoryModel"}));
    EXPECT_FALSE(VellicorGameManager::Controllable()) << "every game's input is closed";
    EXPECT_FALSE(window->Closeable());
    // Brackets the delay: still 0 at 0.59 s, written by 0.61 s.
    StepSeconds(0.59f);
    EXPECT_EQ(GameStatus("A_B_C_2"), 0);
    StepSeconds(0.02f);  // a frame past 0.6 s on the summed clock
    EXPECT_EQ(GameStatus("A_B_C_2"), 1);
    BackKey();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown()) << "story mode holds until the level closes the window";
}

TEST_F(BaseMiniGameTest, WithoutTheUnlockMotionThereIsNoStoryMode) {
    UI_MiniGameWindow* window = Open("N_O_M");
    ASSERT_NE(window, nullptr);
    StepSeconds(0.6f);
    events.clear();
    ClickGame();
    EXPECT_EQ(events, (std::vector<std::string>{"OnBubbleBoxClosed"}));
    EXPECT_TRUE(VellicorGameManager::Controllable());
    EXPECT_TRUE(window->Closeable());
    StepSeconds(0.59f);
    EXPECT_EQ(GameStatus("N_O_M"), 0);
    StepSeconds(0.02f);
    EXPECT_EQ(GameStatus("N_O_M"), 1);
    BackKey();
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(WindowStatus("N_O_M"), 2);
}

TEST_F(BaseMiniGameTest, OnUnlockRunsTheBoundActionsAndAGameWithoutAFormWritesNothing) {
    GameObject* go = GameObject::Create("Game", uiLayer, true);
    // Kept inactive until the flag and the listener are set, so activation finds them in place.
    go->SetActive(false);
    auto* game = go->AddComponent<BaseMiniGame>();
    game->useUnlockMotion = false;
    int actions = 0;
    game->onUnlockAction.AddListener(Delegate<void()>(this, "action", [&actions] { ++actions; }));
    go->SetActive(true);
    game->CheckUnlock();  // not solved: nothing
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(events.empty());
    game->Unlock();
    EXPECT_EQ(actions, 1);
    // Runs past the 0.6 s mark, where a game with a form would write its statuses; having none
    // must not log an error.
    StepSeconds(0.7f);
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << Errors();
}

}  // namespace
}  // namespace kesh::test
