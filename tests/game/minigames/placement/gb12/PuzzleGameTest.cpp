/*
 * Plays the gb12 tray puzzle through simulated drags and clicks, then checks where the pieces lie,
 * how many are left in the tray and what the finished game reports. The fixture opens the game and
 * looks pieces up by name; the points below turn board cells, the tray's view and its buttons into
 * mouse targets. Within a test the steps build on each other, because a placed piece leaves the
 * tray and the next one takes its spot in the view. Reopening the game starts again with five
 * pieces in the tray.
 */
#include "game/minigames/placement/gb12/PuzzleGame.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/placement/gridkit/TrayGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb12CoverId = "C1_GB12_Cover";

// The bundled template: board cell (c, r) at the design point (830 + 40 c, 780 - 40 r); the piece
// in the tray's view has its anchor cell at (370, 700); the tray's buttons below it.
Vector2 Gb12Cell(int c, int r) { return {830.f + 40.f * static_cast<float>(c), 780.f - 40.f * static_cast<float>(r)}; }
const Vector2 kGb12InTray{370, 700};
const Vector2 kGb12Last{390, 340}, kGb12Turn{490, 340}, kGb12Next{590, 340};

class PuzzleGameGb12Test : public TrayGameTest<gb12::PuzzleGame> {
protected:
    const char* GameId() const override { return gb12CoverId; }
    float SettleSeconds() const override { return 0.4f; }
};

TEST_F(PuzzleGameGb12Test, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb12CoverId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "gb12.PuzzleGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

// One game runs through the whole table, so the rows can't be reordered or dropped on their own.
// The tray count goes from 5 to 0, rising once when the post is dragged back, and the single
// report comes with the last piece.
TEST_F(PuzzleGameGb12Test, DropsFromTheTrayAndTheBoardUntilThePathIsCovered) {
    ASSERT_NE(OpenGame(), nullptr);
    struct Case {
        const char* name;
        const char* piece;
        bool turn;         // the turn button first
        Vector2 from, to;  // the drag
        std::optional<kit::ColRow> anchor;  // none: in the tray
        int inTray;
        int reports;
    };
    // A refused drop puts the piece back where the drag began: in the tray if it came from there,
    // on its old cells if it came from the board. The drops at x 650 and x 500 end left of column
    // 0, which is at x 830, and leave the post in the tray.
    const Case cases[] = {
        {"the post lying flat, across the walls", "Post", false, kGb12InTray, Gb12Cell(3, 0), std::nullopt, 5, 0},
        {"the post over free cells but on the tray's side", "Post", false, kGb12InTray, {650, 700}, std::nullopt, 5, 0},
        {"the post turned upright, on its line", "Post", true, kGb12InTray, Gb12Cell(3, 0), kit::ColRow(3, 0), 4, 0},
        {"the corner with its foot on a wall", "Corner", false, kGb12InTray, Gb12Cell(3, 3), std::nullopt, 4, 0},
        {"the corner on its place", "Corner", false, kGb12InTray, Gb12Cell(3, 4), kit::ColRow(3, 4), 3, 0},
        {"the post from the board over the corner: back to its cells", "Post", false, Gb12Cell(3, 0), Gb12Cell(3, 1),
         kit::ColRow(3, 0), 3, 0},
        {"the post from the board off the bottom edge", "Post", false, Gb12Cell(3, 0), Gb12Cell(3, 13), kit::ColRow(3, 0), 3, 0},
        {"the post from the board back to the tray", "Post", false, Gb12Cell(3, 0), {500, 600}, std::nullopt, 4, 0},
        {"the post placed again, still upright", "Post", false, kGb12InTray, Gb12Cell(3, 0), kit::ColRow(3, 0), 3, 0},
        {"the rail turned, down the middle column", "Rail", true, kGb12InTray, Gb12Cell(7, 8), kit::ColRow(7, 8), 2, 0},
        {"the hook turned, on the right", "Hook", true, kGb12InTray, Gb12Cell(11, 3), kit::ColRow(11, 3), 1, 0},
        {"the stub closes the path", "Stub", false, kGb12InTray, Gb12Cell(11, 0), kit::ColRow(11, 0), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A turn stays with the piece: the post is turned in the third row, goes back to the tray
        // later and is placed again with no second turn.
        if (c.turn) Click(kGb12Turn.x, kGb12Turn.y);
        Drag(c.from, c.to);
        gridkit::GridPiece* piece = pieces[c.piece];
        EXPECT_EQ(piece->Anchor(), c.anchor);
        // The anchor gives the expected point on screen: anchor (3, 4) means (830 + 120, 780 -
        // 160) = (950, 620).
        Vector2 expected = c.anchor ? Gb12Cell(c.anchor->col, c.anchor->row) : kGb12InTray;
        // Only the last row, with the piece placed and the tray empty, skips the position check.
        if (!c.anchor || c.inTray > 0) {
            EXPECT_NEAR((At(c.piece) - expected).Magnitude(), 0.f, 1.f);
        }
        EXPECT_EQ(InTray(), c.inTray);
        EXPECT_EQ(game->Reports(), c.reports);
    }
    // The story post is there as soon as the last piece drops; the saved status is read after
    // another 0.7 s.
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gb12CoverId), 1);
}

// Indexes count from 0, so four clicks on next lead from the post to the fifth piece, the stub.
// Each click gets 0.3 s for the page to slide before the next one.
TEST_F(PuzzleGameGb12Test, TheTrayPagesAndStepsBackAfterItsLastPiece) {
    ASSERT_NE(OpenGame(), nullptr);
    // The buttons: last hidden at the start, next at the end.
    EXPECT_FALSE(game->tray->buttonLast->gameObject()->activeSelf());
    for (int i = 0; i < 4; ++i) {
        Click(kGb12Next.x, kGb12Next.y);
        StepSeconds(0.3f);
    }
    EXPECT_EQ(game->tray->CurIndex(), 4);
    EXPECT_FALSE(game->tray->buttonNext->gameObject()->activeSelf());
    EXPECT_TRUE(pieces["Stub"]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(pieces["Post"]->gameObject()->activeInHierarchy());
    // The last piece placed: the tray steps back one and shows the hook.
    Drag(kGb12InTray, Gb12Cell(11, 0));
    EXPECT_EQ(pieces["Stub"]->Anchor(), kit::ColRow(11, 0));
    // With the stub gone the tray holds four pieces, so index 4 no longer exists and 3 is the new
    // end.
    EXPECT_EQ(game->tray->CurIndex(), 3);
    StepSeconds(0.3f);
    EXPECT_TRUE(pieces["Hook"]->gameObject()->activeInHierarchy());
    // Another button and story mode move nothing.
    Input::InjectMouseMove(kGb12InTray);
    VellicorGameManager::SetStory();
    Drag(kGb12InTray, Gb12Cell(11, 3));
    VellicorGameManager::SetPlay();
    EXPECT_EQ(pieces["Hook"]->Anchor(), std::nullopt);
    Click(kGb12Last.x, kGb12Last.y, 1);
    EXPECT_EQ(game->tray->CurIndex(), 3);
}

TEST_F(PuzzleGameGb12Test, ClosedMidDragOrMidSlide) {
    ASSERT_NE(OpenGame(), nullptr);
    // The button stays down while the game closes. Its release then arrives with no game open, and
    // also leaves the mouse up for the second opening.
    DragMouse(kGb12InTray, Gb12Cell(3, 0), /*hold=*/true);
    Close();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_FALSE(Shown());

    ASSERT_NE(OpenGame(), nullptr);
    EXPECT_EQ(InTray(), 5) << "a fresh instance starts from the template";
    Click(kGb12Next.x, kGb12Next.y);
    // A single step after the click closes the game while the page is still sliding; the second
    // that follows gives anything left running time to show itself.
    Step();
    Close();
    StepSeconds(1);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace kesh::test
