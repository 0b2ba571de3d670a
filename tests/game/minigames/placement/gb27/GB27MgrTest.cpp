/*
 * Plays the bundled tray game through its window with injected clicks and drags, from the first
 * paging of the tray to the reported solve. Pieces start in a tray that shows two at a time; the
 * buttons move its index or turn a piece, and a drag puts a piece on the board or sends it back. A
 * placed piece leaves the tray and the rest close up, so what a drag picks up depends on the steps
 * before it. The tests therefore wait after a move before they measure or grab again.
 */
#include "game/minigames/placement/gb27/GB27Mgr.h"

#include <map>
#include <optional>
#include <string>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/placement/gridkit/TrayGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb27TargetsId = "C1_GB27_Targets";

// The bundled template: board cell (c, r) at the design point (760 + 100 c, 750 - 100 r); the
// tray below shows two pieces with their anchor cells at (760, 230) and (1020, 230).
Vector2 Gb27Cell(int c, int r) { return {760.f + 100.f * static_cast<float>(c), 750.f - 100.f * static_cast<float>(r)}; }
// These are places in the view, not pieces: kGb27First holds the Plank at the start, the Step
// after two clicks on next, and the Post once the Plank is placed.
const Vector2 kGb27First{760, 230}, kGb27Second{1020, 230};
const Vector2 kGb27TurnLeft{480, 230}, kGb27Last{580, 230}, kGb27Next{1340, 230}, kGb27TurnRight{1440, 230};

class GB27MgrTest : public TrayGameTest<gb27::GB27Mgr> {
protected:
    const char* GameId() const override { return gb27TargetsId; }
};

TEST_F(GB27MgrTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb27TargetsId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "gb27.GB27Mgr");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(GB27MgrTest, TwoInViewTheirTurnButtonsAndTheSolve) {
    ASSERT_NE(OpenGame(), nullptr);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_TRUE(InView("Plank") && InView("Post"));
    EXPECT_FALSE(InView("Step") || InView("Knob"));
    // Four pieces: the next button shows up to index 1 and hides there.
    EXPECT_FALSE(game->tray->buttonLast->gameObject()->activeSelf());
    // With two of four pieces in view the index runs from 0 to 2; at 2 the Step and the Knob fill
    // both places, so there is nothing further to page to.
    Click(kGb27Next.x, kGb27Next.y);
    StepSeconds(0.3f);
    Click(kGb27Next.x, kGb27Next.y);
    StepSeconds(0.3f);
    EXPECT_EQ(game->tray->CurIndex(), 2);
    EXPECT_FALSE(game->tray->buttonNext->gameObject()->activeSelf());
    EXPECT_NEAR((At("Step") - kGb27First).Magnitude(), 0.f, 1.f);
    EXPECT_NEAR((At("Knob") - kGb27Second).Magnitude(), 0.f, 1.f);
    // No wait separates these two clicks, and both must count: the index goes from 2 to 0 even if
    // the first slide has not ended.
    Click(kGb27Last.x, kGb27Last.y);
    Click(kGb27Last.x, kGb27Last.y);
    StepSeconds(0.3f);
    EXPECT_EQ(game->tray->CurIndex(), 0);

    // The right turn button turns the second piece in view.
    kit::Footprint post = pieces["Post"]->Footprint();
    // At index 0 this button acts on index 1, the Post. The footprint is read without a wait, so
    // the turn must take effect at the click.
    Click(kGb27TurnRight.x, kGb27TurnRight.y);
    EXPECT_EQ(pieces["Post"]->Footprint(), kit::RotateFootprint(post, 1));
    EXPECT_EQ(pieces["Plank"]->Footprint(), (kit::Footprint{{0, 0}, {1, 0}}));

    struct Case {
        const char* name;
        const char* piece;
        Vector2 from, to;
        std::optional<kit::ColRow> anchor;
        int reports;
    };
    // The rows run on one board and depend on their order. The Plank at (0, 3) covers (0, 3) and
    // (1, 3), which is why the Step is refused at (1, 3) two rows later. Each placed piece brings
    // the next one to kGb27First, and the Post fits its outline because it was turned above.
    const Case cases[] = {
        {"the plank let go below the line: back to the tray", "Plank", kGb27First, {760, 360}, std::nullopt, 0},
        {"the plank past the right edge", "Plank", kGb27First, Gb27Cell(4, 3), std::nullopt, 0},
        {"the plank on its outline", "Plank", kGb27First, Gb27Cell(0, 3), kit::ColRow(0, 3), 0},
        {"the post, turned, on its outline", "Post", kGb27First, Gb27Cell(2, 0), kit::ColRow(2, 0), 0},
        {"the step onto the plank", "Step", kGb27First, Gb27Cell(1, 3), std::nullopt, 0},
        {"the step on its outline", "Step", kGb27First, Gb27Cell(3, 3), kit::ColRow(3, 3), 0},
        {"the knob on its outline: solved", "Knob", kGb27First, Gb27Cell(2, 2), kit::ColRow(2, 2), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragMouse(c.from, c.to);
        StepSeconds(0.3f);
        // A piece in the tray has no anchor, so a refused drop must leave this empty; where the
        // piece is drawn is checked apart from it.
        EXPECT_EQ(pieces[c.piece]->Anchor(), c.anchor);
        if (c.anchor) {
            EXPECT_NEAR((At(c.piece) - Gb27Cell(c.anchor->col, c.anchor->row)).Magnitude(), 0.f, 1.f);
        }
        EXPECT_EQ(game->Reports(), c.reports);
    }
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gb27TargetsId), 1);
}

TEST_F(GB27MgrTest, WithTwoLeftAtTheLastIndexBothStayInView) {
    ASSERT_NE(OpenGame(), nullptr);
    // Three left, paged to index 1; the step placed from there leaves two with the index on the last.
    DragMouse(kGb27First, Gb27Cell(0, 3));
    StepSeconds(0.3f);
    Click(kGb27Next.x, kGb27Next.y);
    StepSeconds(0.3f);
    ASSERT_EQ(game->tray->CurIndex(), 1);
    EXPECT_NEAR((At("Step") - kGb27First).Magnitude(), 0.f, 1.f);
    DragMouse(kGb27First, Gb27Cell(3, 3));
    StepSeconds(0.3f);
    ASSERT_EQ(pieces["Step"]->Anchor(), kit::ColRow(3, 3));
    ASSERT_EQ(game->tray->content->childCount(), 2);
    // The index stays at 1, the Knob, yet the view starts one piece earlier with the Post, so
    // neither place is left empty.
    EXPECT_EQ(game->tray->CurIndex(), 1);
    EXPECT_NEAR((At("Post") - kGb27First).Magnitude(), 0.f, 1.f);
    EXPECT_NEAR((At("Knob") - kGb27Second).Magnitude(), 0.f, 1.f);
    // The right turn button turns the piece at the index itself, the last.
    kit::Footprint knob = pieces["Knob"]->Footprint(), post = pieces["Post"]->Footprint();
    Click(kGb27TurnRight.x, kGb27TurnRight.y);
    EXPECT_EQ(pieces["Knob"]->Footprint(), kit::RotateFootprint(knob, 1));
    EXPECT_EQ(pieces["Post"]->Footprint(), post);
}

TEST_F(GB27MgrTest, ClosedMidDragOrMidSlide) {
    ASSERT_NE(OpenGame(), nullptr);
    // The button is still down when the window closes, so the release arrives with no game open to
    // take it.
    DragMouse(kGb27First, Gb27Cell(0, 3), /*hold=*/true);
    Close();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_FALSE(Shown());

    ASSERT_NE(OpenGame(), nullptr);
    // A single step after the click leaves the tray still sliding at the close; the second of
    // waiting gives leftover work time to run.
    Click(kGb27Next.x, kGb27Next.y);
    Step();
    Close();
    StepSeconds(1);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace kesh::test
