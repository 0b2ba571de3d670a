/*
 * Plays the bundled fishing board through its window: clicks on the arrows around the hook move it
 * one cell at a time, and the tests compare its cell, the bait label, the arrows and the pieces
 * still shown. A press starts a move, and a piece on the cell reached adds a wait; the arrows are
 * hidden meanwhile, so a test steps long enough after one press before it sends the next. Taking
 * both big catches and returning to the surface solves the board, while running out of bait resets
 * it after a delay.
 */
#include "game/minigames/board/gb16/FishhookGB16.h"
#include "game/minigames/board/gb16/GB16Data.h"
#include "game/minigames/board/gb16/GameGB16.h"
#include "game/minigames/board/gb16/PieceGB16.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb16Id = "C1_GB16_Fishing";
using Gb16Dir = kit::RowCol;
const Gb16Dir kGb16L = kit::RowCol::left, kGb16R = kit::RowCol::right, kGb16U = kit::RowCol::up,
              kGb16D = kit::RowCol::down;

// A press and the seconds given to its move and the wait that follows it.
struct Gb16Press {
    Gb16Dir d;
    // In the solution this is 0.4 s for a cell with nothing to take, 1.5 s for the small fish and
    // the two catches, and 1.8 s for a bait.
    float seconds;
};
// Down to the big fish through the small fish and a bait, along the bottom to the octopus, and back
// up the middle column.
const Gb16Press kGb16Solution[] = {{kGb16D, 0.4f}, {kGb16D, 1.5f}, {kGb16D, 0.4f}, {kGb16L, 1.8f},
                                   {kGb16D, 1.5f}, {kGb16R, 1.8f}, {kGb16R, 1.5f}, {kGb16U, 1.8f},
                                   {kGb16L, 0.4f}, {kGb16U, 0.4f}, {kGb16U, 0.4f}, {kGb16U, 0.4f}};
// The bait count after each press of the solution.
const int kGb16Counts[] = {5, 3, 2, 3, 2, 4, 3, 4, 3, 2, 1, 1};

class FishingTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb16Id);
    }
    static gb16::FishhookGB16* Hook(UI_MiniGameWindow* window) {
        return window && window->gameGo ? window->gameGo->GetComponentInChildren<gb16::FishhookGB16>() : nullptr;
    }
    static gb16::GameGB16* Game(UI_MiniGameWindow* window) {
        return window && window->gameGo ? window->gameGo->GetComponent<gb16::GameGB16>() : nullptr;
    }
    // The screen point of the arrow `d` beside the hook on `cell`.
    static Vector2 ArrowPoint(kit::RowCol cell, Gb16Dir d) {
        // Cells are 110 apart and an arrow lies 72 from the centre of the hook's cell. Rows count
        // downwards while screen y grows upwards, so the row terms are subtracted: the down arrow
        // at (0, 2) is at (850, 648).
        return {630.f + 110.f * static_cast<float>(cell.col) + 72.f * static_cast<float>(d.col),
                720.f - 110.f * static_cast<float>(cell.row) - 72.f * static_cast<float>(d.row)};
    }
    void Press(const gb16::FishhookGB16& hook, Gb16Dir d, int button = 0) {
        // The point follows from the hook's cell at the time of the call, so a press has to come
        // after the wait of the one before it.
        const Vector2 p = ArrowPoint(hook.gridCoord, d);
        Click(p.x, p.y, button);
    }
    void Walk(const gb16::FishhookGB16& hook, const std::vector<Gb16Press>& presses) {
        for (const Gb16Press& p : presses) {
            Press(hook, p.d);
            StepSeconds(p.seconds);
        }
    }
    // Which arrows are shown, as "LRUD" with '-' for a hidden one.
    static std::string Arrows(const gb16::FishhookGB16& hook) {
        // The letters and the buttons below must stay in the same order, as one index serves both.
        std::string out = "LRUD";
        const Ptr<GameObject>* buttons[] = {&hook.leftBtn, &hook.rightBtn, &hook.upBtn, &hook.downBtn};
        for (size_t i = 0; i < out.size(); ++i)
            if (!*buttons[i] || !(*buttons[i])->activeInHierarchy()) out[i] = '-';
        return out;
    }
    static std::string Count(const gb16::GameGB16& game) { return game.baitText ? game.baitText->text : "?"; }
    static int PiecesShown(const gb16::FishhookGB16& hook) {
        int n = 0;
        for (const Ptr<gb16::PieceGB16>& piece : hook.pieces)
            if (piece && piece->gameObject()->activeSelf()) ++n;
        return n;
    }
};

TEST_F(FishingTest, TheRegistryRowNamesTheGame) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb16Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb16");
    EXPECT_EQ(row->rootType, "gb16.GameGB16");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(FishingTest, ArrowsMoveTheHookAndBothCatchesBackAtTheSurfaceSolve) {
    UI_MiniGameWindow* window = OpenSettled(kGb16Id);
    gb16::FishhookGB16* hook = Hook(window);
    gb16::GameGB16* game = Game(window);
    ASSERT_NE(hook, nullptr);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(hook->gridCoord, (kit::RowCol{0, 2}));
    EXPECT_EQ(Arrows(*hook), "---D");
    EXPECT_EQ(Count(*game), "5");
    // Kept as the baseline for counting the pieces taken by the end.
    const int pieces = PiecesShown(*hook);
    EXPECT_EQ(pieces, 13);

    // Ignored: another button, a second finger, a press in story mode.
    Press(*hook, kGb16D, 1);
    const Vector2 down = ArrowPoint(hook->gridCoord, kGb16D);
    // A finger held down elsewhere makes the touch on the arrow the second one.
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, down);
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, down);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    Press(*hook, kGb16D);
    VellicorGameManager::SetPlay();
    // Gives a wrongly accepted press time to show as a move before the cell is checked.
    StepSeconds(0.3f);
    EXPECT_EQ(hook->gridCoord, (kit::RowCol{0, 2}));

    // Each press: the count after its wait; the arrows hide while the hook moves or waits.
    for (size_t i = 0; i < std::size(kGb16Solution); ++i) {
        SCOPED_TRACE(i);
        Press(*hook, kGb16Solution[i].d);
        // Read before any of the move's time is stepped: the arrows have to go at the press
        // itself. The label is read only after the step below, because a piece changes the count
        // when its wait ends.
        EXPECT_EQ(Arrows(*hook), "----");
        StepSeconds(kGb16Solution[i].seconds);
        EXPECT_EQ(Count(*game), std::to_string(kGb16Counts[i]));
        if (i == 0) {
            EXPECT_EQ(Arrows(*hook), "LRUD");
        }
        if (i == 4) {
            // The hook is on (4, 1), in the bottom row, so there is no way down.
            EXPECT_EQ(Arrows(*hook), "LRU-");
        }
        if (i + 1 < std::size(kGb16Solution)) {
            // Both catches are taken by the seventh press, yet nothing may be announced until the
            // hook is back at the surface.
            EXPECT_EQ(Posts("OnMGStoryModel"), 0);
        }
    }
    EXPECT_EQ(hook->gridCoord, (kit::RowCol{0, 2}));
    const Vector3 at = hook->transform()->localPosition();
    // Column 2 lies two cells of 110 to the right of -330, so x is -110.
    EXPECT_NEAR(at.x, -330 + 2 * 110, 0.01f);
    EXPECT_NEAR(at.y, 180, 0.01f);
    // The two catches, the small fish of the middle column and three baits were taken.
    EXPECT_EQ(PiecesShown(*hook), pieces - 6);
    EXPECT_TRUE(game->Cleared());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_EQ(Arrows(*hook), "----");
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(kGb16Id), 1);
    EXPECT_EQ(Errors(), "");
}

TEST_F(FishingTest, TheLastBaitSpentResetsTheBoardAfterItsWait) {
    struct Case {
        const char* name;
        std::vector<Gb16Press> path;  // the last press spends the last bait
        float resetAfter;             // seconds from the end of the path
    };
    // Both paths go down for free and then back and forth between (1, 2) and (1, 1). The first
    // spends all five baits there. The second spends four and the last one on entering the small
    // fish's cell, whose own loss of one must not take the label below 0.
    const Case cases[] = {
        {"on a plain cell: half a second after arrival", {{kGb16D, 0.4f}, {kGb16L, 0.4f}, {kGb16R, 0.4f},
                                                          {kGb16L, 0.4f}, {kGb16R, 0.4f}, {kGb16L, 0.25f}}, 0.5f},
        {"on the small fish: 3.5 s after the bite", {{kGb16D, 0.4f}, {kGb16L, 0.4f}, {kGb16R, 0.4f}, {kGb16L, 0.4f},
                                                     {kGb16R, 0.4f}, {kGb16D, 1.25f}}, 3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI_MiniGameWindow* window = OpenSettled(kGb16Id);
        gb16::FishhookGB16* hook = Hook(window);
        gb16::GameGB16* game = Game(window);
        ASSERT_NE(hook, nullptr);
        const int pieces = PiecesShown(*hook);
        Walk(*hook, c.path);
        // Where the bait ran out; the hook has to stay here until the reset.
        const kit::RowCol end = hook->gridCoord;
        EXPECT_EQ(Count(*game), "0");
        EXPECT_EQ(Arrows(*hook), "----");
        // Presses without bait are ignored.
        Press(*hook, kGb16U);
        // The two steps bracket the reset: 0.2 s before it is due the hook has not moved, and 0.1
        // s after it the board is back at its start. For the plain cell that means checks at 0.3 s
        // and 0.6 s.
        StepSeconds(c.resetAfter - 0.2f);
        EXPECT_EQ(hook->gridCoord, end);
        StepSeconds(0.3f);
        EXPECT_EQ(hook->gridCoord, (kit::RowCol{0, 2}));
        EXPECT_EQ(Count(*game), "5");
        EXPECT_EQ(Arrows(*hook), "---D");
        EXPECT_EQ(PiecesShown(*hook), pieces);
        // The board plays again from the start.
        Press(*hook, kGb16D);
        StepSeconds(0.4f);
        EXPECT_EQ(hook->gridCoord, (kit::RowCol{1, 2}));
        Close();
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(FishingTest, ClosedMidMoveOrBeforeTheStatus) {
    struct Case {
        const char* name;
        // At least 1, since the last press is looked up at presses - 1.
        size_t presses;  // of the solution, the last one left running
        float then;      // seconds before the close
        int status;      // of the game after the close
    };
    // The times fall partway through what is running: 0.6 s into the small fish's 1.5 s, 0.8 s
    // into the bait's 1.8 s. After all 12 presses the board is solved, so the status has to reach
    // 1 although the window is closed before it is set.
    const Case cases[] = {
        {"mid-move", 1, 0.1f, 0},
        {"during the small fish's bite", 2, 0.6f, 0},
        {"during the bait's wait", 4, 0.8f, 0},
        {"between Unlock and its status", 12, 0.4f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        UI_MiniGameWindow* window = OpenSettled(kGb16Id);
        gb16::FishhookGB16* hook = Hook(window);
        ASSERT_NE(hook, nullptr);
        for (size_t i = 0; i + 1 < c.presses; ++i) {
            Press(*hook, kGb16Solution[i].d);
            StepSeconds(kGb16Solution[i].seconds);
        }
        Press(*hook, kGb16Solution[c.presses - 1].d);
        StepSeconds(c.then);
        Close();
        // Runs on after the close, so that anything still pending would show in the errors or in
        // the status.
        StepSeconds(2.f);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(GameStatus(kGb16Id), c.status);
        EXPECT_EQ(Errors(), "");
        // Back to unsolved, so that the status saved by one case does not reach the next.
        MiniGameStatusSaveManager::Instance().SetStatus(kGb16Id, 0, true);
    }
}

TEST_F(FishingTest, ClosedWithTheResetPending) {
    UI_MiniGameWindow* window = OpenSettled(kGb16Id);
    gb16::FishhookGB16* hook = Hook(window);
    ASSERT_NE(hook, nullptr);
    // Ends during the small fish's bite with no bait left. The reset would come 3.5 s after the
    // bite, and the 4 s stepped after the close go past that moment.
    Walk(*hook, {{kGb16D, 0.4f}, {kGb16L, 0.4f}, {kGb16R, 0.4f}, {kGb16L, 0.4f}, {kGb16R, 0.4f}, {kGb16D, 1.25f}});
    Close();
    StepSeconds(4.f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(GameStatus(kGb16Id), 0);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
