#include "game/minigames/placement/gb23/KeyGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb23Id = "C1_GB23_Key";
// The bundled template's pieces, in its order: the key (owner (2, 3), its right cell), the upright
// pieces A (column 5, rows 2-3) and B (column 8, rows 3-5), C and D.
constexpr int kGb23Key = 0, kGb23A = 1, kGb23B = 2;
const Vector2 kGb23Goal{1370, 520};

Vector2 Gb23CellAt(int col, int row) { return {490.f + 64.f * static_cast<float>(col), 712.f - 64.f * static_cast<float>(row)}; }

class KeyGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb23Id);
    }
    gb23::KeyGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb23::KeyGame>() : nullptr;
    }
    static Vector2 Reference(gb23::KeyGame* game, int piece) {
        Vector3 at = game->pieces[static_cast<size_t>(piece)]->Anchor()->position();
        return {at.x, at.y};
    }
    // A drag in many small moves, as a hand makes it.
    void Slide(Vector2 from, Vector2 to, bool hold = false) {
        Input::InjectMouseMove(from);
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        const int moves = 24;
        for (int i = 1; i <= moves; ++i) {
            Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / moves));
            Step();
        }
        if (hold) return;
        Input::InjectMouseButton(0, false);
        StepSeconds(0.2f);
    }
    void ClearTheRow() {
        Slide(Gb23CellAt(5, 2), Gb23CellAt(5, 1));
        Slide(Gb23CellAt(8, 3), Gb23CellAt(8, 4));
    }
    static void ExpectNear(Vector2 a, Vector2 b, float within = 1.5f) {
        EXPECT_NEAR(a.x, b.x, within);
        EXPECT_NEAR(a.y, b.y, within);
    }
};

TEST_F(KeyGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb23Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb23");
    EXPECT_EQ(row->rootType, "gb23.KeyGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(KeyGameTest, PiecesSlideCellByCellNeverDiagonallyNorPastABlockedSide) {
    gb23::KeyGame* game = Game(OpenSettled(kGb23Id));
    ASSERT_NE(game, nullptr) << log.Joined();
    ExpectNear(Reference(game, kGb23Key), Gb23CellAt(2, 3));

    // One jump of the pointer towards the diagonal cell leaves the key where it was.
    Input::InjectMouseMove(Gb23CellAt(2, 3));
    Step();
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMouseMove(Gb23CellAt(2, 3) + Vector2(12, 0));
    Step();
    Vector2 before = Reference(game, kGb23Key);
    Input::InjectMouseMove(Gb23CellAt(3, 2));
    Step();
    ExpectNear(Reference(game, kGb23Key), before);
    Input::InjectMouseButton(0, false);
    StepSeconds(0.2f);
    EXPECT_EQ(game->Rules().OwnerOf(kGb23Key), (kit::ColRow{2, 3}));
    ExpectNear(Reference(game, kGb23Key), Gb23CellAt(2, 3));  // snapped back

    // The first drag of a piece sounds; a drag back onto the same cell does not.
    EXPECT_EQ(Sounds("demo_pop"), 1);
    Slide(Gb23CellAt(2, 3), Gb23CellAt(2, 3) + Vector2(20, 0));
    EXPECT_EQ(Sounds("demo_pop"), 1);

    // B moved down to the board's bottom cannot pass its cell's centre downwards, yet moves
    // sideways while the pointer also pulls down.
    ClearTheRow();
    EXPECT_EQ(game->Rules().OwnerOf(kGb23B), (kit::ColRow{8, 4}));
    EXPECT_EQ(game->Rules().OwnerOf(kGb23A), (kit::ColRow{5, 1}));
    Slide(Gb23CellAt(8, 4), Gb23CellAt(8, 4) + Vector2(24, -50), /*hold=*/true);
    ExpectNear(Reference(game, kGb23B), Gb23CellAt(8, 4) + Vector2(24, 0));
    Input::InjectMouseButton(0, false);
    StepSeconds(0.2f);
    ExpectNear(Reference(game, kGb23B), Gb23CellAt(8, 4));

    // A two-cell piece slides into the cell it half covers: the key one cell left.
    Slide(Gb23CellAt(2, 3), Gb23CellAt(1, 3));
    EXPECT_EQ(game->Rules().OwnerOf(kGb23Key), (kit::ColRow{1, 3}));
    EXPECT_FALSE(game->Solved());
}

TEST_F(KeyGameTest, TheKeyFollowsThePointerInTheLaneAndSnapsOntoTheGoal) {
    gb23::KeyGame* game = Game(OpenSettled(kGb23Id));
    ASSERT_NE(game, nullptr);
    // Blocked at column 5 while A stands in row 3.
    Slide(Gb23CellAt(2, 3), Gb23CellAt(7, 3));
    EXPECT_EQ(game->Rules().OwnerOf(kGb23Key), (kit::ColRow{4, 3}));
    ClearTheRow();

    // Into the lane: the key stays where the drag leaves it, 170 short of the goal.
    Slide(Gb23CellAt(4, 3), {1200, 540});
    ExpectNear(Reference(game, kGb23Key), {1200, 520});
    EXPECT_TRUE(game->InExit(*game->pieces[static_cast<size_t>(kGb23Key)]));
    EXPECT_FALSE(game->Solved());
    // Dragged left it follows the pointer out of the lane, then moves cell-bound again.
    Slide({1200, 520}, {1125, 520}, /*hold=*/true);
    ExpectNear(Reference(game, kGb23Key), {1125, 520});
    for (float x : {1100.f, 1060.f, 1040.f}) {
        Input::InjectMouseMove({x, 520});
        Step();
    }
    Input::InjectMouseButton(0, false);
    StepSeconds(0.2f);
    EXPECT_FALSE(game->InExit(*game->pieces[static_cast<size_t>(kGb23Key)]));
    ASSERT_TRUE(game->Rules().OwnerOf(kGb23Key).has_value());
    ExpectNear(Reference(game, kGb23Key), Gb23CellAt(game->Rules().OwnerOf(kGb23Key)->col, 3));

    // Within reach of the goal: the key is put on it and the game unlocks once.
    Slide(Reference(game, kGb23Key), {1290, 520});
    ExpectNear(Reference(game, kGb23Key), kGb23Goal);
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(kGb23Id), 1);
    VellicorGameManager::SetPlay();
    Slide(kGb23Goal, {1200, 520});
    ExpectNear(Reference(game, kGb23Key), kGb23Goal);  // no drag after the solve
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
}

TEST_F(KeyGameTest, InputGatesAndAClosedMidDrag) {
    gb23::KeyGame* game = Game(OpenSettled(kGb23Id));
    ASSERT_NE(game, nullptr);
    // The right button, a second finger and story mode move nothing.
    Input::InjectMouseMove(Gb23CellAt(2, 3));
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(Gb23CellAt(2, 3) + Vector2(40, 0));
    Step();
    Input::InjectMouseButton(1, false);
    Step();
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gb23CellAt(2, 3));
    Step();
    Input::InjectTouch(1, TouchPhase::Moved, Gb23CellAt(3, 3));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gb23CellAt(3, 3));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    Slide(Gb23CellAt(2, 3), Gb23CellAt(3, 3));
    VellicorGameManager::SetPlay();
    EXPECT_EQ(game->Rules().OwnerOf(kGb23Key), (kit::ColRow{2, 3}));
    ExpectNear(Reference(game, kGb23Key), Gb23CellAt(2, 3));

    Slide(Gb23CellAt(2, 3), Gb23CellAt(4, 3), /*hold=*/true);
    ASSERT_TRUE(KeshDragInput::currentDrag());
    Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseButton(0, false);
    Step();
    game = Game(OpenSettled(kGb23Id));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Rules().OwnerOf(kGb23Key), (kit::ColRow{2, 3})) << "a fresh board";
    Slide(Gb23CellAt(2, 3), Gb23CellAt(3, 3));
    EXPECT_EQ(game->Rules().OwnerOf(kGb23Key), (kit::ColRow{3, 3}));
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
