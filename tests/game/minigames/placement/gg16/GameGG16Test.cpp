/*
 * Plays the tray-and-board shape game through injected mouse input in an open window. Shapes are
 * dragged from the tray's view to board cells, and a drop either gives a shape an anchor cell,
 * returns it to the cells it had, or leaves it in the tray. The shared fixture opens the game and
 * finds the pieces, and the tests read back anchors, positions, the tray count and the number of
 * reports. The last test closes the window while a drag or a slide is still running.
 */
#include "game/minigames/placement/gg16/GameGG16.h"

#include <map>
#include <optional>
#include <string>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/placement/gridkit/TrayGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gg16ShapesId = "C1_GG16_Shapes";

// The bundled template: board cell (c, r) at the design point (905 + 90 c, 745 - 90 r); the shape
// in the tray's view has its anchor cell at (450, 620); the tray's buttons below it.
Vector2 Gg16Cell(int c, int r) { return {905.f + 90.f * static_cast<float>(c), 745.f - 90.f * static_cast<float>(r)}; }
const Vector2 kGg16InTray{450, 620};
const Vector2 kGg16Up{410, 340}, kGg16Turn{510, 340}, kGg16Down{610, 340};

class GameGG16Test : public TrayGameTest<gg16::GameGG16> {
protected:
    const char* GameId() const override { return gg16ShapesId; }
};

TEST_F(GameGG16Test, TheRegistryRowAppliesItsOwnStatuses) {
    const MiniGameRow* row = MiniGameRegistry::Find(gg16ShapesId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "gg16.GameGG16");
    EXPECT_EQ(row->style, ReportStyle::OwnStatuses);
}

// The rows are one continuous game, not separate setups: each starts from the board the row before
// it left, and reports is a running total. With the Tee and the Ell on their outlines, the Zed
// brings it to 1; one cell to the right it stays 1, and back on the outline it becomes 2.
TEST_F(GameGG16Test, ShapesOnTheirOutlinesApplyTheStatusesAtEveryPassingPlacement) {
    ASSERT_NE(OpenGame(), nullptr);
    ASSERT_EQ(pieces.size(), 3u);
    struct Case {
        const char* name;
        const char* turns;  // the buttons clicked first
        const char* piece;
        Vector2 from, to;
        std::optional<kit::ColRow> anchor;  // none: in the tray
        int inTray, reports;
    };
    const Case cases[] = {
        {"the tee onto the wall column", "", "Tee", kGg16InTray, Gg16Cell(0, 3), std::nullopt, 3, 0},
        {"the tee over free cells left of the divide", "", "Tee", kGg16InTray, {700, 620}, std::nullopt, 3, 0},
        {"the tee on its outline", "", "Tee", kGg16InTray, Gg16Cell(1, 0), kit::ColRow(1, 0), 2, 0},
        {"the ell unturned beside it: placed, not on its outline", "", "Ell", kGg16InTray, Gg16Cell(1, 3),
         kit::ColRow(1, 3), 1, 0},
        {"the ell from the board onto the tee: back to its cells", "", "Ell", Gg16Cell(1, 3), Gg16Cell(1, 1),
         kit::ColRow(1, 3), 1, 0},
        {"the ell from the board into the tray", "", "Ell", Gg16Cell(1, 3), {450, 500}, std::nullopt, 2, 0},
        {"the ell turned, on its outline", "t", "Ell", kGg16InTray, Gg16Cell(4, 0), kit::ColRow(4, 0), 1, 0},
        {"the zed turned, on its outline: solved", "t", "Zed", kGg16InTray, Gg16Cell(2, 3), kit::ColRow(2, 3), 0, 1},
        {"the zed one cell right and back: solved again", "", "Zed", Gg16Cell(2, 3), Gg16Cell(3, 3), kit::ColRow(3, 3), 0, 1},
        {"and back", "", "Zed", Gg16Cell(3, 3), Gg16Cell(2, 3), kit::ColRow(2, 3), 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t = c.turns; *t; ++t) Click(kGg16Turn.x, kGg16Turn.y);
        Drag(c.from, c.to);
        EXPECT_EQ(pieces[c.piece]->Anchor(), c.anchor);
        // A shape without an anchor is expected back at the tray's view, not where it was dropped:
        // the Ell let go at (450, 500) ends at (450, 620).
        Vector2 expected = c.anchor ? Gg16Cell(c.anchor->col, c.anchor->row) : kGg16InTray;
        EXPECT_NEAR((At(c.piece) - expected).Magnitude(), 0.f, 1.f);
        EXPECT_EQ(InTray(), c.inTray);
        EXPECT_EQ(game->Reports(), c.reports);
    }
    EXPECT_EQ(GameStatus(gg16ShapesId), 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0) << "no story mode of its own";
}

TEST_F(GameGG16Test, TheColumnTrayPagesAndOtherButtonsAreIgnored) {
    ASSERT_NE(OpenGame(), nullptr);
    EXPECT_FALSE(game->tray->buttonLast->gameObject()->activeSelf());
    Click(kGg16Down.x, kGg16Down.y);
    Click(kGg16Down.x, kGg16Down.y);
    StepSeconds(0.3f);
    // Two clicks down from the first of three shapes reach index 2, the last, so the next button
    // hides here as the previous one did at the start.
    EXPECT_EQ(game->tray->CurIndex(), 2);
    EXPECT_FALSE(game->tray->buttonNext->gameObject()->activeSelf());
    EXPECT_NEAR((At("Zed") - kGg16InTray).Magnitude(), 0.f, 1.f) << "the column slides up to the third";
    Click(kGg16Up.x, kGg16Up.y, 1);
    EXPECT_EQ(game->tray->CurIndex(), 2);
    // The right button drags nothing.
    Input::InjectMouseMove(kGg16InTray);
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(Gg16Cell(2, 3));
    Step();
    Input::InjectMouseButton(1, false);
    StepSeconds(0.3f);
    EXPECT_EQ(pieces["Zed"]->Anchor(), std::nullopt);
}

TEST_F(GameGG16Test, ClosedMidDragOrMidSlide) {
    ASSERT_NE(OpenGame(), nullptr);
    DragMouse(kGg16InTray, Gg16Cell(1, 0), /*hold=*/true);
    Close();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_FALSE(Shown());

    ASSERT_NE(OpenGame(), nullptr);
    Click(kGg16Down.x, kGg16Down.y);
    // Only one step follows the click, so the column is still sliding when the window closes.
    Step();
    Close();
    StepSeconds(1);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace kesh::test
