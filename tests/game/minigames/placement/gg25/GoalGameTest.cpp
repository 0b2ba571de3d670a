/*
 * Drives the goal game through injected mouse input in its real window and reads back the piece's
 * position, the sounds, the posts and the saved status. Each test opens the bundled game, drags in
 * design screen points and lets frames pass by stepping. The drags build on each other: a piece
 * dropped short stays there, so the next drag has to start from that spot.
 */
#include "game/minigames/placement/gg25/GoalGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg25Id = "C1_GG25_Goal";
// Design points of the template: where the bird starts and the nest it goes to.
const Vector2 kGg25Start{660, 390};
const Vector2 kGg25Goal{1210, 600};

class GoalGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg25Id);
    }
    gg25::GoalGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg25::GoalGame>() : nullptr;
    }
    // The piece's centre on the design screen.
    static Vector2 PieceAt(gg25::GoalGame* game) {
        // The position is taken relative to the game's root and shifted by the screen centre, so a
        // local offset of (250, 60) reads as (1210, 600), the goal.
        Vector3 local = game->transform()->InverseTransformPoint(game->piece->transform()->position());
        return {960.f + local.x, 540.f + local.y};
    }
};

TEST_F(GoalGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg25Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg25");
    EXPECT_EQ(row->rootType, "gg25.GoalGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(GoalGameTest, ADropNearerThanTenSolvesAndSetsThePieceOnTheGoal) {
    gg25::GoalGame* game = Game(OpenSettled(kGg25Id));
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_NEAR(PieceAt(game).x, kGg25Start.x, 0.01f);

    // Ignored: the right button and a drag in story mode.
    Input::InjectMouseMove(kGg25Start);
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(kGg25Goal);
    Step();
    Input::InjectMouseButton(1, false);
    Step();
    VellicorGameManager::SetStory();
    DragMouse(kGg25Start, kGg25Goal);
    VellicorGameManager::SetPlay();
    EXPECT_NEAR(PieceAt(game).x, kGg25Start.x, 0.01f);
    EXPECT_EQ(Sounds("demo_pop"), 0);

    // Just out of reach: the piece stays where it was let go, with the sound.
    DragMouse(kGg25Start, kGg25Goal + Vector2(-10.5f, 0));
    EXPECT_FALSE(game->Solved());
    EXPECT_NEAR(PieceAt(game).x, kGg25Goal.x - 10.5f, 0.01f);
    EXPECT_EQ(Sounds("demo_pop"), 1);
    // Here x matches the goal exactly and only y is 30 off, so one axis within reach is not
    // enough.
    DragMouse(kGg25Goal + Vector2(-10.5f, 0), kGg25Goal + Vector2(0, 30));
    EXPECT_FALSE(game->Solved());

    // The drop is 9.5 off on both axes, about 13.4 in a straight line, yet it solves because each
    // axis is judged alone.
    DragMouse(kGg25Goal + Vector2(0, 30), kGg25Goal + Vector2(9.5f, -9.5f));
    EXPECT_TRUE(game->Solved());
    EXPECT_NEAR(PieceAt(game).x, kGg25Goal.x, 1e-3f) << "exactly on the goal";
    EXPECT_NEAR(PieceAt(game).y, kGg25Goal.y, 1e-3f);
    EXPECT_EQ(Sounds("demo_pop"), 3);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(kGg25Id), 1);

    // Solved: no more drags.
    VellicorGameManager::SetPlay();
    // Play mode is set again first, so a refusal here comes from the solved state and not from the
    // mode.
    DragMouse(kGg25Goal, kGg25Start);
    EXPECT_NEAR(PieceAt(game).x, kGg25Goal.x, 1e-3f);
    EXPECT_EQ(Sounds("demo_pop"), 3);
    EXPECT_EQ(Errors(), "");
}

TEST_F(GoalGameTest, ClosedMidDrag) {
    gg25::GoalGame* game = Game(OpenSettled(kGg25Id));
    ASSERT_NE(game, nullptr);
    DragMouse(kGg25Start, kGg25Goal, /*hold=*/true);
    ASSERT_TRUE(KeshDragInput::currentDrag());
    Close();
    StepSeconds(1);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    // The held drag left the button down; it is released here so that the next drag begins with a
    // new press.
    Input::InjectMouseButton(0, false);
    Step();

    game = Game(OpenSettled(kGg25Id));
    ASSERT_NE(game, nullptr);
    EXPECT_NEAR(PieceAt(game).x, kGg25Start.x, 0.01f) << "a fresh game";
    DragMouse(kGg25Start, kGg25Goal);
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
