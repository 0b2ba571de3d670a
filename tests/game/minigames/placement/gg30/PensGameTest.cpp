#include "game/minigames/placement/gg30/GameGG30.h"

#include "engine/ui/Graphic.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg30Id = "C1_GG30_Pens";
// The template's pens in the tray (tree, house, rope, car, bridge) and its marks (three trees, two
// houses, the rope, the car, the bridge), as screen points.
const Vector2 kGg30Pen[5] = {{1660, 810}, {1660, 660}, {1660, 510}, {1660, 360}, {1660, 210}};
const Vector2 kGg30Mark[8] = {{360, 710}, {510, 760}, {660, 710}, {860, 660}, {1110, 660}, {460, 390}, {810, 280}, {1210, 340}};

class Gg30PensTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg30Id);
    }
    gg30::GameGG30* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg30::GameGG30>() : nullptr;
    }
    static Vector2 ScreenOf(gg30::GameGG30* game, Transform* t) {
        Vector3 local = game->transform()->InverseTransformPoint(t->position());
        return {960.f + local.x, 540.f + local.y};
    }
    static bool Done(gg30::GameGG30* game, int mark) { return game->points[static_cast<size_t>(mark)]->done; }
    static float BgAlpha(gg30::GameGG30* game, int mark) {
        return game->points[static_cast<size_t>(mark)]->Bg()->GetComponent<Image>()->color.a;
    }
    static gg30::GG30Obj* Pen(gg30::GameGG30* game, int pen) { return game->pens[static_cast<size_t>(pen)].get(); }
    static void ExpectHome(gg30::GameGG30* game, int pen, const char* what) {
        EXPECT_NEAR(ScreenOf(game, Pen(game, pen)->transform()).x, kGg30Pen[pen].x, 1e-3f) << what;
        EXPECT_NEAR(ScreenOf(game, Pen(game, pen)->transform()).y, kGg30Pen[pen].y, 1e-3f) << what;
    }
    void DrawWith(int pen, Vector2 at) { DragMouse(kGg30Pen[pen], at); }
};

TEST_F(Gg30PensTest, PensDrawMarksOfTheirKindTheTreeThriceAndAHouseHoldsInputUntilItShows) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg30Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
    gg30::GameGG30* game = Game(OpenSettled(kGg30Id));
    ASSERT_NE(game, nullptr) << log.Joined();

    // Refused and sent back at once: the right button, the tray, a mark of another kind.
    Input::InjectMouseMove(kGg30Pen[0]);
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(kGg30Mark[0]);
    Step();
    Input::InjectMouseButton(1, false);
    Step();
    DrawWith(0, {1600, 600});
    DrawWith(1, kGg30Mark[0]);
    for (int pen : {0, 1}) ExpectHome(game, pen, "sent back");
    EXPECT_FALSE(Done(game, 0));
    EXPECT_EQ(Sounds("demo_pop"), 0);

    // Between two free trees: the first in the list is drawn; its patch fades only 2 s later.
    DrawWith(0, {435, 735});
    EXPECT_TRUE(Done(game, 0));
    EXPECT_FALSE(Done(game, 1));
    ExpectHome(game, 0, "the tree pen comes back");
    StepSeconds(1.8f);
    EXPECT_FLOAT_EQ(BgAlpha(game, 0), 1.f);
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(BgAlpha(game, 0), 0.f);
    // Drawn once: the pen over it finds the next tree in reach or none.
    DrawWith(0, kGg30Mark[0]);
    EXPECT_FALSE(Done(game, 1));
    DrawWith(0, kGg30Mark[1]);
    ExpectHome(game, 0, "back after the second tree");
    DrawWith(0, kGg30Mark[2]);
    EXPECT_FALSE(Pen(game, 0)->gameObject()->activeSelf()) << "used up after the third";

    // The rope shows its picture; the car pen stays on its mark; both are used up.
    DrawWith(2, kGg30Mark[5]);
    EXPECT_TRUE(game->points[5]->Bg()->activeSelf());
    EXPECT_FALSE(Pen(game, 2)->gameObject()->activeSelf());
    DrawWith(3, kGg30Mark[6]);
    EXPECT_EQ(Pen(game, 3)->transform()->parent(), game->points[6]->transform());
    EXPECT_NEAR(ScreenOf(game, Pen(game, 3)->transform()).x, kGg30Mark[6].x, 1e-3f);
    DrawWith(3, {300, 300});
    EXPECT_EQ(Pen(game, 3)->transform()->parent(), game->points[6]->transform()) << "no more drags";
    DrawWith(4, kGg30Mark[7]);
    EXPECT_EQ(Sounds("demo_pop"), 6);

    // A house: input closed for 4.6 s (a pen cannot be dragged), then its picture fades in.
    DrawWith(1, kGg30Mark[3]);
    EXPECT_TRUE(game->Drawing());
    EXPECT_FALSE(VellicorGameManager::Controllable());
    ExpectHome(game, 1, "the house pen comes back once");
    DrawWith(1, kGg30Mark[4]);
    EXPECT_FALSE(Done(game, 4)) << "refused while input is closed";
    StepSeconds(4.4f);
    EXPECT_FALSE(VellicorGameManager::Controllable());
    StepSeconds(0.2f);
    EXPECT_TRUE(VellicorGameManager::Controllable());
    EXPECT_FALSE(game->Drawing());
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(BgAlpha(game, 3), 1.f);

    // The last mark, a house: solved only when its picture fades in.
    DrawWith(1, kGg30Mark[4]);
    EXPECT_FALSE(Pen(game, 1)->gameObject()->activeSelf());
    StepSeconds(4.4f);
    EXPECT_FALSE(game->Unlocked());
    StepSeconds(0.3f);
    EXPECT_TRUE(game->Unlocked());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(kGg30Id), 1);
    EXPECT_EQ(Errors(), "");
}

TEST_F(Gg30PensTest, ALastTreeSolvesOnlyWhenItsPatchFades) {
    gg30::GameGG30* game = Game(OpenSettled(kGg30Id));
    ASSERT_NE(game, nullptr);
    for (int mark : {3, 4}) {
        DrawWith(1, kGg30Mark[mark]);
        StepSeconds(4.8f);
    }
    DrawWith(2, kGg30Mark[5]);
    DrawWith(3, kGg30Mark[6]);
    DrawWith(4, kGg30Mark[7]);
    for (int mark : {0, 1, 2}) DrawWith(0, kGg30Mark[mark]);
    StepSeconds(1.8f);
    EXPECT_FALSE(game->Unlocked());
    StepSeconds(0.3f);
    EXPECT_TRUE(game->Unlocked());
    EXPECT_EQ(Errors(), "");
}

TEST_F(Gg30PensTest, ClosedWhileAHouseIsDrawnInputOpensAgain) {
    gg30::GameGG30* game = Game(OpenSettled(kGg30Id));
    ASSERT_NE(game, nullptr);
    DrawWith(0, kGg30Mark[0]);
    DrawWith(1, kGg30Mark[3]);
    ASSERT_TRUE(game->Drawing());
    ASSERT_FALSE(VellicorGameManager::Controllable());
    Close();  // the skeletons playing, the house's and the tree's timed calls pending
    StepSeconds(6);
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);

    game = Game(OpenSettled(kGg30Id));
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(Done(game, 3)) << "a fresh game";
    DrawWith(1, kGg30Mark[3]);
    EXPECT_TRUE(Done(game, 3));
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
