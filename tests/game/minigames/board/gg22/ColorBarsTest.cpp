#include "game/minigames/board/gg22/ColorMgrGG22.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg22Id = "C1_GG22_ColorBars";

// The screen point of button `group`'s up or down face.
Vector2 Gg22Knob(int group, bool up) { return {660.f + 120.f * static_cast<float>(group), up ? 310.f : 230.f}; }

class ColorBarsTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg22Id);
    }
    gg22::ColorMgrGG22* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg22::ColorMgrGG22>() : nullptr;
    }
    void Press(int group, bool up, int button = 0) { Click(Gg22Knob(group, up).x, Gg22Knob(group, up).y, button); }
    static float BarY(gg22::ColorMgrGG22* game, int bar) { return game->colors[static_cast<size_t>(bar)]->localPosition().y; }
    // The player's eight presses, each let finish.
    void PlaySolution(size_t count = 8) {
        const gg22::Gg22Rules::Press presses[] = {{0, false}, {0, false}, {0, false}, {4, true},
                                                  {4, true},  {3, true},  {1, false}, {2, false}};
        for (size_t i = 0; i < count; ++i) {
            Press(presses[i].group, presses[i].up);
            StepSeconds(0.25f);
        }
    }
};

TEST_F(ColorBarsTest, TheRegistryRowNamesTheManager) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg22Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg22");
    EXPECT_EQ(row->rootType, "gg22.ColorMgrGG22");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(ColorBarsTest, ButtonPressesMoveTheirGroupsAndTheEighthSolves) {
    gg22::ColorMgrGG22* game = Game(OpenSettled(kGg22Id));
    ASSERT_NE(game, nullptr);
    const gg22::Gg22Rules::Heights start = gg22::Gg22Rules::StartHeights;
    EXPECT_EQ(game->Rules().AllHeights(), start);
    EXPECT_FLOAT_EQ(BarY(game, 4), 40);  // bar 4 starts at the top

    // Ignored: another button, a second finger, a press in story mode.
    Press(0, false, 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gg22Knob(0, false));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gg22Knob(0, false));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    Press(0, false);
    VellicorGameManager::SetPlay();
    StepSeconds(0.3f);
    EXPECT_EQ(game->Rules().AllHeights(), start);

    // A press moves its group; a second press during the move is dropped but still clicks.
    const int soundsBefore = Sounds("demo_pop");
    Press(0, false);
    EXPECT_TRUE(game->Busy());
    Press(1, false);
    EXPECT_EQ(Sounds("demo_pop"), soundsBefore + 2);
    StepSeconds(0.25f);
    EXPECT_FALSE(game->Busy());
    EXPECT_EQ(game->Rules().Height(3), 2);
    EXPECT_EQ(game->Rules().Height(4), 1);
    EXPECT_EQ(game->Rules().Height(0), 3) << "the press during the move was ignored";
    EXPECT_FLOAT_EQ(BarY(game, 4), -30);
    EXPECT_FLOAT_EQ(game->grays[4]->localPosition().y, -30);

    // Up on bars 4 and 8 with bar 4 one below the top is a move; the next up bounces bar 4 only.
    Press(3, true);
    StepSeconds(0.25f);
    ASSERT_EQ(game->Rules().Height(4), 0);
    const float bar7 = BarY(game, 7);
    Press(3, true);
    StepSeconds(0.1f);
    EXPECT_GT(BarY(game, 4), 40) << "the top bar bounces up";
    EXPECT_FLOAT_EQ(BarY(game, 7), bar7) << "the free bar of the blocked group stays";
    EXPECT_TRUE(game->Busy());
    StepSeconds(0.35f);
    EXPECT_FALSE(game->Busy());
    EXPECT_FLOAT_EQ(BarY(game, 4), 40);
    EXPECT_EQ(game->Rules().Height(4), 0);
    Press(3, false);  // undo the up move
    StepSeconds(0.25f);

    // From here: two more down on bars 4 and 5, then the rest of the player's presses.
    Press(0, false);
    StepSeconds(0.25f);
    Press(0, false);
    StepSeconds(0.25f);
    const gg22::Gg22Rules::Press rest[] = {{4, true}, {4, true}, {3, true}, {1, false}, {2, false}};
    for (size_t i = 0; i + 1 < std::size(rest); ++i) {
        Press(rest[i].group, rest[i].up);
        StepSeconds(0.25f);
    }
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Press(2, false);
    EXPECT_TRUE(game->Rules().IsSolved());
    StepSeconds(0.1f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0) << "the test waits for the move";
    StepSeconds(0.15f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_TRUE(game->Solved());
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(kGg22Id), 1);
    for (int bar = 0; bar < gg22::Gg22Rules::Bars; ++bar) EXPECT_FLOAT_EQ(BarY(game, bar), -100) << bar;
    // Solved: no further press moves a bar, even back in play mode.
    VellicorGameManager::miniGameUnlocking() = false;
    Press(0, true);
    StepSeconds(0.3f);
    EXPECT_TRUE(game->Rules().IsSolved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
}

TEST_F(ColorBarsTest, ClosedMidMoveMidBounceOrBeforeTheTest) {
    struct Case {
        const char* name;
        size_t presses;  // of the solution, let finish
        int group;       // then this press, and the close 0.1 s after it
        bool up;
    };
    const Case cases[] = {
        {"mid-move", 0, 0, false},
        {"mid-bounce", 0, 0, true},
        {"the winning move's pending test", 7, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gg22::ColorMgrGG22* game = Game(OpenSettled(kGg22Id));
        ASSERT_NE(game, nullptr);
        PlaySolution(c.presses);
        Press(c.group, c.up);
        StepSeconds(0.1f);
        EXPECT_TRUE(game->Busy());
        Close();
        StepSeconds(1.5f);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Posts("OnMGStoryModel"), 0);
        EXPECT_EQ(GameStatus(kGg22Id), 0);
        EXPECT_EQ(Errors(), "");
    }
}

}  // namespace
}  // namespace kesh::test
