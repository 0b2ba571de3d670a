#include <algorithm>

#include "game/minigames/board/gb5/ChessArea.h"
#include "game/minigames/board/gb5/ChessGameInstance.h"
#include "game/minigames/board/gb5/ChessTipManager.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb5Id = "C1_GB5_Reversi";
using gb5::Gb5Color;

// A won game against the computer's answers (column, row); the computer has no move after the
// 14th, 15th and 17th move, and the 18th ends it 20 to 16.
const kit::ColRow kGb5Win[] = {{1, 3}, {1, 1}, {3, 1}, {0, 1}, {3, 4}, {0, 4}, {3, 5}, {5, 4}, {0, 3},
                               {1, 0}, {2, 1}, {2, 5}, {5, 2}, {5, 5}, {5, 3}, {4, 0}, {5, 0}, {3, 0}};
// A lost one: the computer's fifth answer takes the last white piece.
const kit::ColRow kGb5Loss[] = {{4, 2}, {1, 3}, {3, 1}, {1, 2}, {1, 1}};

class ReversiTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb5Id);
    }
    static gb5::ChessGameInstance* Game(UI_MiniGameWindow* window) {
        return window && window->gameGo ? window->gameGo->GetComponent<gb5::ChessGameInstance>() : nullptr;
    }
    void ClickCell(kit::ColRow c, int button = 0) {
        Click(625.f + 90.f * static_cast<float>(c.col), 735.f - 90.f * static_cast<float>(c.row), button);
    }
    // The board as shown, one row a string: '.' empty, 'W' white, 'B' black.
    static std::string Board(const gb5::ChessGameInstance& game) {
        std::string out(36, '.');
        for (const Ptr<gb5::ChessArea>& area : game.areas) {
            if (!area) continue;
            const bool white = area->white && area->white->activeSelf();
            const bool black = area->black && area->black->activeSelf();
            out[static_cast<size_t>(area->Cell().row * 6 + area->Cell().col)] = white ? 'W' : black ? 'B' : '.';
        }
        return out;
    }
    static int Count(const std::string& board, char c) { return static_cast<int>(std::count(board.begin(), board.end(), c)); }
};

TEST_F(ReversiTest, TheRegistryRowNamesTheGame) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb5Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb5");
    EXPECT_EQ(row->rootType, "gb5.ChessGameInstance");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(ReversiTest, TheComputerAnswersASecondLaterPassesAndTheWinSolves) {
    UI_MiniGameWindow* window = OpenSettled(kGb5Id);
    gb5::ChessGameInstance* game = Game(window);
    ASSERT_NE(game, nullptr);
    const std::string start = "..............WB....BW..............";
    EXPECT_EQ(Board(*game), start);

    // Ignored: another button, a second finger, story mode, a cell that turns nothing.
    ClickCell({1, 3}, 1);
    const Vector2 p{625.f + 90.f, 735.f - 270.f};
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, p);
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, p);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    ClickCell({1, 3});
    VellicorGameManager::SetPlay();
    ClickCell({0, 0});
    EXPECT_EQ(Board(*game), start);
    EXPECT_TRUE(game->inMyRound);

    // The first move turns (2, 3); clicks wait until the computer has answered a second later.
    ClickCell({1, 3});
    EXPECT_EQ(Board(*game), "..............WB...WWW..............");
    EXPECT_FALSE(game->inMyRound);
    ClickCell({4, 2});
    StepSeconds(0.85f);
    EXPECT_EQ(Count(Board(*game), 'B'), 1);
    EXPECT_EQ(Count(Board(*game), 'W'), 4);
    StepSeconds(0.2f);
    EXPECT_EQ(Count(Board(*game), 'B'), 3);
    EXPECT_TRUE(game->inMyRound);

    for (size_t i = 1; i + 1 < std::size(kGb5Win); ++i) {
        SCOPED_TRACE(i);
        ClickCell(kGb5Win[i]);
        EXPECT_FALSE(game->inMyRound);
        StepSeconds(1.1f);
        EXPECT_TRUE(game->inMyRound);
        // The computer's pass: its tip half a second later, the player moves again.
        if (i == 13 || i == 14 || i == 16) {
            StepSeconds(0.5f);
            EXPECT_EQ(game->tipEffect->shownTip, "1915B_Game_1_2");
            game->tipEffect->shownTip.clear();
        }
    }
    // The board the rule model keeps is the one shown.
    const std::string before = Board(*game);
    EXPECT_EQ(Count(before, 'W'), game->Rules().Count(Gb5Color::White));
    EXPECT_EQ(Count(before, 'B'), game->Rules().Count(Gb5Color::Black));

    ClickCell(kGb5Win[std::size(kGb5Win) - 1]);
    EXPECT_EQ(Count(Board(*game), 'W'), 20);
    EXPECT_EQ(Count(Board(*game), 'B'), 16);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_FALSE(game->inMyRound);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(kGb5Id), 1);
    EXPECT_EQ(game->tipEffect->shownTip, "1915B_Game_1_3");
    StepSeconds(0.8f);
    ASSERT_TRUE(game->endTipGroup);
    EXPECT_TRUE(game->endTipGroup->gameObject()->activeSelf());
    EXPECT_NEAR(game->endTipGroup->alpha, 1.f, 0.01f);
    EXPECT_EQ(Errors(), "");
}

TEST_F(ReversiTest, ALossShowsItsTipAndTheBoardStartsAgain) {
    UI_MiniGameWindow* window = OpenSettled(kGb5Id);
    gb5::ChessGameInstance* game = Game(window);
    ASSERT_NE(game, nullptr);
    for (kit::ColRow c : kGb5Loss) {
        ClickCell(c);
        StepSeconds(1.05f);
    }
    EXPECT_EQ(Count(Board(*game), 'W'), 0);
    EXPECT_FALSE(game->inMyRound);
    StepSeconds(0.5f);
    EXPECT_EQ(game->tipEffect->shownTip, "1915B_Game_1_4");
    EXPECT_EQ(Count(Board(*game), 'W'), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(Board(*game), "..............WB....BW..............");
    EXPECT_TRUE(game->inMyRound);
    EXPECT_TRUE(game->Resetting());
    // The player moves first again; nothing was solved.
    ClickCell({1, 3});
    EXPECT_EQ(Count(Board(*game), 'W'), 4);
    StepSeconds(1.1f);
    EXPECT_EQ(Count(Board(*game), 'B'), 3);
    EXPECT_EQ(GameStatus(kGb5Id), 0);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    EXPECT_EQ(Errors(), "");
}

TEST_F(ReversiTest, PassTipsWaitOutTheWinOrLossTip) {
    UI_MiniGameWindow* window = OpenSettled(kGb5Id);
    gb5::ChessGameInstance* game = Game(window);
    ASSERT_NE(game, nullptr);
    gb5::ChessTipManager& tips = *game->tipEffect;
    // A pass tip shows half a second after it is asked for, and hides 2 s later.
    tips.AiSkipTip();
    StepSeconds(0.45f);
    EXPECT_EQ(tips.shownTip, "");
    StepSeconds(0.4f);
    EXPECT_EQ(tips.shownTip, "1915B_Game_1_2");
    EXPECT_NEAR(tips.tipGroup->alpha, 1.f, 0.01f);
    StepSeconds(2.f);
    EXPECT_EQ(tips.tipGroup->alpha, 0.f);
    // Within 2.5 s of a loss tip the pass tips are dropped; after it they show again.
    tips.LoseTip();
    StepSeconds(0.6f);
    EXPECT_EQ(tips.shownTip, "1915B_Game_1_4");
    tips.SkipTip();
    StepSeconds(1.8f);
    tips.SkipTip();
    StepSeconds(1.f);
    EXPECT_EQ(tips.shownTip, "1915B_Game_1_4");
    tips.SkipTip();
    StepSeconds(0.6f);
    EXPECT_EQ(tips.shownTip, "1915B_Game_1_1");
}

TEST_F(ReversiTest, ClosedMidTurnOrBeforeTheStatus) {
    struct Case {
        const char* name;
        const kit::ColRow* moves;
        size_t count;  // moves clicked, the last one left running
        float then;    // seconds before the close
        int status;
    };
    const Case cases[] = {
        {"waiting for the computer", kGb5Win, 1, 0.5f, 0},
        {"the pass tip pending", kGb5Win, 14, 1.2f, 0},
        {"the reset pending after a loss", kGb5Loss, 5, 1.3f, 0},
        {"during the reset effect", kGb5Loss, 5, 2.3f, 0},
        {"between Unlock and its status", kGb5Win, 18, 0.3f, 1},
        {"the end panel showing", kGb5Win, 18, 1.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        UI_MiniGameWindow* window = OpenSettled(kGb5Id);
        ASSERT_NE(Game(window), nullptr);
        for (size_t i = 0; i + 1 < c.count; ++i) {
            ClickCell(c.moves[i]);
            StepSeconds(1.1f);
        }
        ClickCell(c.moves[c.count - 1]);
        StepSeconds(c.then);
        Close();
        StepSeconds(7.f);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(GameStatus(kGb5Id), c.status);
        EXPECT_EQ(Errors(), "");
        MiniGameStatusSaveManager::Instance().SetStatus(kGb5Id, 0, true);
    }
}

}  // namespace
}  // namespace kesh::test
