#include "game/minigames/placement/pencil/PencilGame.h"

#include <cmath>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kPencilId = "C1_Pencil_Packing";
// The bundled template: pencils of 4, 3, 3 and 2 cells wait centred on kPencilTray; cell
// (column c, row r) of the 4 x 3 board is centred on (525 + 90 c, 660 - 90 r).
const Vector2 kPencilTray[] = {{1260, 740}, {1260, 600}, {1260, 460}, {1260, 320}};

Vector2 PencilCellAt(int col, int row) { return {525.f + 90.f * static_cast<float>(col), 660.f - 90.f * static_cast<float>(row)}; }

class PencilGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kPencilId);
    }
    pencil::PencilGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<pencil::PencilGame>() : nullptr;
    }
    static pencil::PencilPiece* Pen(pencil::PencilGame* game, int i) { return game->pieces[static_cast<size_t>(i)].get(); }
    static Vector2 At(pencil::PencilPiece* pen) {
        Vector3 p = pen->transform()->position();
        return {p.x, p.y};
    }
    void Drag(Vector2 from, Vector2 to) {
        DragMouse(from, to);
        StepSeconds(0.2f);
    }
    static std::vector<kit::ColRow> CellsOf(pencil::PencilGame* game, int i) { return game->Rules().CellsOf(i); }
};

TEST_F(PencilGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kPencilId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "pencil");
    EXPECT_EQ(row->rootType, "pencil.PencilGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(PencilGameTest, AClickTurnsAQuarterButNotJustAfterADrag) {
    pencil::PencilGame* game = Game(OpenSettled(kPencilId));
    ASSERT_NE(game, nullptr) << log.Joined();
    pencil::PencilPiece* shortPen = Pen(game, 3);
    Click(kPencilTray[3].x, kPencilTray[3].y);
    EXPECT_EQ(shortPen->Angle(), 90.f);
    // Its points turn with it: one above the other.
    Vector3 a = shortPen->points[0]->position(), b = shortPen->points[1]->position();
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(std::fabs(a.y - b.y), 90.f, 0.5f);

    // Ignored: another button, story mode.
    Click(kPencilTray[3].x, kPencilTray[3].y, 1);
    VellicorGameManager::SetStory();
    Click(kPencilTray[3].x, kPencilTray[3].y);
    VellicorGameManager::SetPlay();
    EXPECT_EQ(shortPen->Angle(), 90.f);

    // A drag inside the tray brings it back; a click at once after it does not turn it, one
    // after 0.1 s does.
    DragMouse(kPencilTray[3], kPencilTray[3] + Vector2(60, 20));
    EXPECT_FALSE(shortPen->CanClick());
    Click(kPencilTray[3].x, kPencilTray[3].y);
    EXPECT_EQ(shortPen->Angle(), 90.f);
    StepSeconds(0.1f);
    EXPECT_TRUE(shortPen->CanClick());
    Click(kPencilTray[3].x, kPencilTray[3].y);
    EXPECT_EQ(shortPen->Angle(), 180.f);
}

TEST_F(PencilGameTest, DropsThatDoNotFitGoBackAndTheLastFreeCellSolves) {
    pencil::PencilGame* game = Game(OpenSettled(kPencilId));
    ASSERT_NE(game, nullptr);
    pencil::PencilPiece* longPen = Pen(game, 0);

    // While dragged over the board the cells under its points light up and the grid line shows.
    DragMouse(kPencilTray[0], PencilCellAt(1, 0) + Vector2(45, 0), /*hold=*/true);
    EXPECT_TRUE(game->gridLine->activeSelf());
    for (int col = 0; col < 4; ++col) EXPECT_TRUE(game->IsLit({col, 0})) << col;
    EXPECT_FALSE(game->IsLit({0, 1}));
    // One point off the board: back to its tray place.
    Input::InjectMouseMove(PencilCellAt(2, 0));
    Step();
    Input::InjectMouseButton(0, false);
    StepSeconds(0.2f);
    EXPECT_FALSE(game->gridLine->activeSelf());
    EXPECT_FALSE(game->IsLit({2, 0}));
    EXPECT_TRUE(longPen->inTray);
    EXPECT_NEAR(At(longPen).x, kPencilTray[0].x, 0.5f);
    EXPECT_NEAR(At(longPen).y, kPencilTray[0].y, 0.5f);
    EXPECT_EQ(Sounds("demo_pop"), 0);

    // Onto the top row, then a three onto row 1.
    Drag(kPencilTray[0], PencilCellAt(1, 0) + Vector2(45, 0));
    ASSERT_EQ(CellsOf(game, 0).size(), 4u);
    EXPECT_FALSE(longPen->inTray);
    EXPECT_EQ(Sounds("demo_pop"), 1);
    Drag(kPencilTray[1], PencilCellAt(1, 1));
    ASSERT_EQ(CellsOf(game, 1).size(), 3u);
    const Vector2 onRow1 = At(Pen(game, 1));

    // From the board onto the occupied top row: back where it lay, on its old cells.
    Drag(PencilCellAt(1, 1), PencilCellAt(1, 0));
    EXPECT_EQ(game->Rules().OccupantOf({0, 1}), 1);
    EXPECT_EQ(game->Rules().OccupantOf({0, 0}), 0);
    EXPECT_NEAR(At(Pen(game, 1)).x, onRow1.x, 0.5f);
    EXPECT_NEAR(At(Pen(game, 1)).y, onRow1.y, 0.5f);
    // From the board with a point off it: back to its old cells too.
    Drag(PencilCellAt(1, 1), PencilCellAt(1, 1) + Vector2(-90, 0));
    EXPECT_EQ(game->Rules().OccupantOf({2, 1}), 1);
    // From the board over to the tray side: into the tray.
    Drag(PencilCellAt(1, 1), {1200, 600});
    EXPECT_TRUE(Pen(game, 1)->inTray);
    EXPECT_EQ(game->Rules().OccupantOf({0, 1}), pencil::PencilRules::None);

    Drag(kPencilTray[1], PencilCellAt(1, 1));
    Drag(kPencilTray[2], PencilCellAt(1, 2));
    Click(kPencilTray[3].x, kPencilTray[3].y);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Drag(kPencilTray[3], (PencilCellAt(3, 1) + PencilCellAt(3, 2)) * 0.5f);
    EXPECT_TRUE(game->Rules().IsPacked());
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(kPencilId), 1);
}

TEST_F(PencilGameTest, ClosedMidDragAndWithItsTimedCallPending) {
    ASSERT_NE(Game(OpenSettled(kPencilId)), nullptr);
    DragMouse(kPencilTray[0], PencilCellAt(1, 0), /*hold=*/true);
    ASSERT_TRUE(KeshDragInput::currentDrag());
    Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseButton(0, false);
    Step();

    // The drag's end leaves "SetCanClick" pending for 0.1 s; the close comes first.
    pencil::PencilGame* game = Game(OpenSettled(kPencilId));
    ASSERT_NE(game, nullptr);
    DragMouse(kPencilTray[3], kPencilTray[3] + Vector2(40, 0));
    EXPECT_TRUE(Pen(game, 3)->IsInvoking());
    Close();
    StepSeconds(0.5f);

    game = Game(OpenSettled(kPencilId));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Pen(game, 3)->Angle(), 0.f) << "a fresh game";
    Drag(kPencilTray[0], PencilCellAt(1, 0) + Vector2(45, 0));
    EXPECT_EQ(CellsOf(game, 0).size(), 4u);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
