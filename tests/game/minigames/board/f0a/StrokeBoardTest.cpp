/*
 * Plays the bundled stroke board through its window with injected mouse and touch input, and
 * checks that the path, the lit cells, the line's segments and the saved status agree. A drag is a
 * press, many small moves with a frame after each, and a release. The path outlives the release,
 * so one stroke can be built from several drags, each beginning on the cell where the path ends.
 * Closing the window drops the path.
 */
#include "game/minigames/board/f0a/GameF0A.h"
#include "game/minigames/board/f0a/ItemListF0A.h"
#include "game/minigames/board/f0a/PathLineF0A.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* strokeId = "C1_F0A_Stroke";

// The bundled board: 6 columns by 4 rows of cells 130 apart, cell (c, r) centred on the screen
// point (635 + 130 c, 695 - 130 r).
Vector2 F0aAt(int col, int row) { return {635.f + 130.f * static_cast<float>(col), 695.f - 130.f * static_cast<float>(row)}; }

// The one stroke, bend to bend.
const std::vector<f0a::ColRow> kF0aBends = {{0, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {0, 2}, {0, 3},
                                            {5, 3}, {5, 2}, {4, 2}, {4, 1}, {5, 1}, {5, 0}};

class StrokeBoardTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(strokeId);
    }
    f0a::GameF0A* Game(UI_MiniGameWindow* window) const {
        // Null when the window or its game is absent, so the tests assert on it before going on.
        return window && window->gameGo ? window->gameGo->GetComponent<f0a::GameF0A>() : nullptr;
    }
    // A mouse drag from one cell to another, 10 frames a cell.
    void F0aDrag(f0a::ColRow from, f0a::ColRow to, bool hold = false, int button = 0) {
        const int cells = std::abs(to.col - from.col) + std::abs(to.row - from.row);
        // Ten frames for a cell of 130 is 13 a frame, so the pointer does not jump over cells. A
        // drag that stays on one cell still lasts ten frames.
        const int frames = std::max(1, cells) * 10;
        const Vector2 a = F0aAt(from.col, from.row), b = F0aAt(to.col, to.row);
        // The pointer gets a frame on the first cell before the button goes down, so that the
        // press starts there and not where the last drag ended.
        Input::InjectMouseMove(a);
        Step();
        Input::InjectMouseButton(button, true);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::InjectMouseMove(a + (b - a) * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        // With `hold` the button stays down, and releasing it is left to the caller.
        if (hold) return;
        Input::InjectMouseButton(button, false);
        Step();
    }
    static int Lit(f0a::GameF0A* game) {
        // A cell without an item or without a light picture counts as dark.
        int lit = 0;
        for (int y = 0; y < game->itemList->vCount; ++y)
            for (int x = 0; x < game->itemList->hCount; ++x)
                if (f0a::StateF0A* s = game->itemList->GetSelctItem(x, y); s && s->lightItem && s->lightItem->activeSelf()) ++lit;
        return lit;
    }
};

TEST_F(StrokeBoardTest, OneStrokeThroughEveryCellUnlocks) {
    const MiniGameRow* row = MiniGameRegistry::Find(strokeId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "f0a.GameF0A");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);

    f0a::GameF0A* game = Game(OpenSettled(strokeId));
    ASSERT_NE(game, nullptr) << log.Joined();
    // 6 x 4 = 24 cells less 4 blocked ones, with the start among the 20.
    EXPECT_EQ(game->EmptyCount(), 20);
    ASSERT_NE(game->itemList->HeadItem(), nullptr);
    EXPECT_EQ(game->itemList->HeadItem()->currentIndex.IntX(), 0);
    EXPECT_EQ(Lit(game), 1);
    // Blocked cells show neither picture.
    EXPECT_FALSE(game->itemList->GetSelctItem(4, 0)->bg->activeSelf());

    // Ignored: the right button, a second finger, a drag in story mode, a diagonal drag.
    F0aDrag({0, 0}, {3, 0}, false, 1);
    // The first finger rests off the board. The second then moves 20 x 13 = 260, two cells to the
    // right, a track that would extend the path if that finger were followed.
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, F0aAt(0, 0));
    Step();
    for (int i = 1; i <= 20; ++i) {
        Input::InjectTouch(1, TouchPhase::Moved, F0aAt(0, 0) + Vector2{13.f * static_cast<float>(i), 0});
        Step();
    }
    Input::InjectTouch(1, TouchPhase::Ended, F0aAt(2, 0));
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    F0aDrag({0, 0}, {3, 0});
    VellicorGameManager::SetPlay();
    F0aDrag({0, 0}, {1, 1});
    // The start alone: none of the four attempts above may have added a cell.
    EXPECT_EQ(game->Rules().Path().size(), 1u);

    // The bound leaves out the last leg, (5, 1) to (5, 0). The eleven drags before it add 18 cells
    // to the start, which makes 19 cells joined by 18 segments.
    for (size_t i = 0; i + 2 < kF0aBends.size(); ++i) F0aDrag(kF0aBends[i], kF0aBends[i + 1]);
    EXPECT_EQ(game->Rules().Path().size(), 19u);
    EXPECT_EQ(Lit(game), 19);
    EXPECT_EQ(game->drawLine->Segments().size(), 18u);
    EXPECT_FALSE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);

    F0aDrag(kF0aBends[kF0aBends.size() - 2], kF0aBends.back());
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    // The message is already posted at this point; the status gets another 0.7 s to be saved.
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(strokeId), 1);
}

TEST_F(StrokeBoardTest, DraggingBackOverThePathCutsItAndItsLine) {
    f0a::GameF0A* game = Game(OpenSettled(strokeId));
    ASSERT_NE(game, nullptr);
    F0aDrag({0, 0}, {3, 0});
    F0aDrag({3, 0}, {3, 1});
    ASSERT_EQ(game->Rules().Path().size(), 5u);
    // A segment runs from the centre of one cell to the next, in the line's own space.
    const DrawLineVO first = game->drawLine->Segments().front();
    EXPECT_NEAR(first.to.x - first.from.x, 130, 0.01);
    EXPECT_NEAR(first.to.y - first.from.y, 0, 0.01);
    // Back up and left over the path: every later cell goes dark and its segment away.
    F0aDrag({3, 1}, {1, 0});
    // The drag ran straight from (3, 1) to (1, 0), past the corner cell (3, 0), so the cut has to
    // work from any earlier cell that is reached, not only from the one before the end. Two cells
    // leave one segment.
    EXPECT_EQ(game->Rules().Path().size(), 2u);
    EXPECT_EQ(game->drawLine->Segments().size(), 1u);
    EXPECT_EQ(Lit(game), 2);
    // Pressing the last cell changes nothing.
    F0aDrag({1, 0}, {1, 0});
    EXPECT_EQ(game->Rules().Path().size(), 2u);
}

TEST_F(StrokeBoardTest, ClosedMidDragLeavesNothingBehind) {
    f0a::GameF0A* game = Game(OpenSettled(strokeId));
    ASSERT_NE(game, nullptr);
    F0aDrag({0, 0}, {2, 0}, true);
    EXPECT_EQ(game->Rules().Path().size(), 3u);
    // The button is still down when the window closes. The move and the release that follow must
    // neither raise an error nor touch the saved status.
    Close();
    Input::InjectMouseMove(F0aAt(3, 0));
    Step();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(strokeId), 0);
    EXPECT_EQ(Errors(), "");
    game = Game(OpenSettled(strokeId));
    ASSERT_NE(game, nullptr);
    // The three cells of the broken-off drag are not kept: a reopened board has the start alone.
    EXPECT_EQ(game->Rules().Path().size(), 1u);
    EXPECT_EQ(Lit(game), 1);
}

}  // namespace
}  // namespace kesh::test
