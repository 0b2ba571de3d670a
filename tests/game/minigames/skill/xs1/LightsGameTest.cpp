#include "game/minigames/skill/xs1/LightsGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

using kit::RowCol;

constexpr const char* lightsId = "Sample_XS1_Lights";

// The design point of a lamp: the board's 160 pixel cells, 20 apart, 30 below the screen's centre.
Vector2 LampAt(RowCol cell) { return {780.f + 180.f * static_cast<float>(cell.col), 690.f - 180.f * static_cast<float>(cell.row)}; }

class LightsGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(lightsId);
    }
    xs1::LightsGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<xs1::LightsGame>() : nullptr;
    }
    void ClickLamp(RowCol cell, int button = 0) { Click(LampAt(cell).x, LampAt(cell).y, button); }
    void SolveBut(int left) {
        auto presses = xs1::Xs1Rules::ScramblePresses(61, 4);
        for (size_t i = 0; i + static_cast<size_t>(left) < presses.size(); ++i) ClickLamp(presses[i]);
    }
};

TEST_F(LightsGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(lightsId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "xs1");
    EXPECT_EQ(row->rootType, "xs1.LightsGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(LightsGameTest, ClicksOnTheScrambleSolveItAndUnlockAfterTheFlash) {
    xs1::LightsGame* game = Game(OpenSettled(lightsId));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Rules().Lights(), xs1::Xs1Rules::Scrambled(61, 4).Lights());
    const int litAtStart = game->Rules().LitCount();

    // Ignored: another button, a click beside the cells, a second finger, a click in story mode.
    ClickLamp({1, 1}, 1);
    Click(1300, 510);  // on the panel, right of the board
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, LampAt({1, 1}));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, LampAt({1, 1}));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    ClickLamp({1, 1});
    VellicorGameManager::SetPlay();
    EXPECT_EQ(game->Rules().LitCount(), litAtStart);

    // A first finger's tap is a press like a left click.
    Input::InjectTouch(0, TouchPhase::Began, LampAt({0, 0}));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, LampAt({0, 0}));
    Step();
    EXPECT_NE(game->Rules().Lights(), xs1::Xs1Rules::Scrambled(61, 4).Lights());
    ClickLamp({0, 0});  // undone
    EXPECT_EQ(game->Rules().LitCount(), litAtStart);

    SolveBut(0);
    EXPECT_TRUE(game->Solved());
    EXPECT_TRUE(game->Rules().IsSolved());
    // The flash plays first: nothing is reported until it ends.
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    StepSeconds(0.45f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_EQ(GameStatus(lightsId), 0);
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(lightsId), 1);
    // Solved: later clicks change nothing.
    VellicorGameManager::miniGameUnlocking() = false;
    ClickLamp({1, 1});
    EXPECT_TRUE(game->Rules().IsSolved());
}

TEST_F(LightsGameTest, ClosedMidFlashOrWithThePendingStatus) {
    // Mid-flash: the game goes with its window and never reports.
    ASSERT_NE(Game(OpenSettled(lightsId)), nullptr);
    SolveBut(0);
    StepSeconds(0.2f);
    Close();
    StepSeconds(2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    EXPECT_EQ(GameStatus(lightsId), 0);
    EXPECT_FALSE(Shown());

    // Between Unlock and its status: the close writes the status at once, and nothing runs later.
    UI_MiniGameWindow* window = OpenSettled(lightsId);
    xs1::LightsGame* game = Game(window);
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->Rules().IsSolved()) << "a fresh instance starts from the scramble";
    SolveBut(0);
    StepSeconds(0.45f + 0.3f);
    ASSERT_EQ(Posts("OnMGStoryModel"), 1);
    Close();
    EXPECT_EQ(GameStatus(lightsId), 1);
    StepSeconds(2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_TRUE(VellicorGameManager::Controllable());
}

}  // namespace
}  // namespace kesh::test
