#include "game/minigames/placement/gb30/SnapGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb30Id = "C1_GB30_Snap";
// Design points of the template: where the shapes start and their outlines (shape i on outline i).
const Vector2 kGb30Start[3] = {{610, 690}, {610, 540}, {610, 390}};
const Vector2 kGb30Target[3] = {{1280, 420}, {1060, 660}, {1280, 700}};

class SnapGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb30Id);
    }
    gb30::SnapGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb30::SnapGame>() : nullptr;
    }
    // A piece's centre on the design screen.
    static Vector2 PieceAt(gb30::SnapGame* game, int piece) {
        Vector3 local =
            game->transform()->InverseTransformPoint(game->pieces[static_cast<size_t>(piece)]->transform()->position());
        return {960.f + local.x, 540.f + local.y};
    }
    static void ExpectAt(gb30::SnapGame* game, int piece, Vector2 at, const char* what) {
        EXPECT_NEAR(PieceAt(game, piece).x, at.x, 1e-3f) << what;
        EXPECT_NEAR(PieceAt(game, piece).y, at.y, 1e-3f) << what;
    }
};

TEST_F(SnapGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb30Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb30");
    EXPECT_EQ(row->rootType, "gb30.SnapGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(SnapGameTest, PiecesSnapOntoTargetsInReachAndTheGameIsSolvedWhenEachIsOnItsOwn) {
    gb30::SnapGame* game = Game(OpenSettled(kGb30Id));
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_FLOAT_EQ(game->Scale(), 1.f);

    // Ignored: the right button and a drag in story mode.
    Input::InjectMouseMove(kGb30Start[0]);
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(kGb30Target[0]);
    Step();
    Input::InjectMouseButton(1, false);
    Step();
    VellicorGameManager::SetStory();
    DragMouse(kGb30Start[0], kGb30Target[0]);
    VellicorGameManager::SetPlay();
    ExpectAt(game, 0, kGb30Start[0], "not moved");
    EXPECT_EQ(Sounds("demo_pop"), 0);

    // Out of reach (61 off on one axis): it stays where it was let go, with the sound.
    DragMouse(kGb30Start[0], kGb30Target[0] + Vector2(61, 0));
    ExpectAt(game, 0, kGb30Target[0] + Vector2(61, 0), "out of reach");
    EXPECT_EQ(Sounds("demo_pop"), 1);
    // In reach of another piece's target: it snaps there; two pieces may share one target (the
    // one dropped last lies on top).
    DragMouse(kGb30Start[2], kGb30Target[2] + Vector2(55, -55));
    ExpectAt(game, 2, kGb30Target[2], "its own target");
    DragMouse(kGb30Target[0] + Vector2(61, 0), kGb30Target[2] + Vector2(-50, 50));
    ExpectAt(game, 0, kGb30Target[2], "the same target");
    DragMouse(kGb30Start[1], kGb30Target[1] + Vector2(30, 20));
    ExpectAt(game, 1, kGb30Target[1], "its own target");
    EXPECT_FALSE(game->Solved());

    DragMouse(kGb30Target[2], kGb30Target[0] + Vector2(-59, 59));
    ExpectAt(game, 0, kGb30Target[0], "its own target");
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Sounds("demo_pop"), 5);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(kGb30Id), 1);

    // Solved: no more drags.
    VellicorGameManager::SetPlay();
    DragMouse(kGb30Target[1], kGb30Start[1]);
    ExpectAt(game, 1, kGb30Target[1], "refused");
    EXPECT_EQ(Errors(), "");
}

TEST_F(SnapGameTest, ClosedMidDrag) {
    gb30::SnapGame* game = Game(OpenSettled(kGb30Id));
    ASSERT_NE(game, nullptr);
    DragMouse(kGb30Start[1], kGb30Target[1], /*hold=*/true);
    ASSERT_TRUE(KeshDragInput::currentDrag());
    Close();
    StepSeconds(1);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseButton(0, false);
    Step();

    game = Game(OpenSettled(kGb30Id));
    ASSERT_NE(game, nullptr);
    ExpectAt(game, 1, kGb30Start[1], "a fresh game");
    DragMouse(kGb30Start[1], kGb30Target[1]);
    ExpectAt(game, 1, kGb30Target[1], "snapped");
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
