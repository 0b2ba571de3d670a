#include "game/minigames/placement/gg13/SnakeGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg13Id = "C1_GG13_Snakes";
// The bundled template's pieces, in its order: the short snake over (4..5, 4), the long one over
// (6..8, 1), the stones over (3, 3..4), (5, 0..1) and (6..7, 5).
constexpr int kGg13Short = 0, kGg13Stone3 = 4;

Vector2 Gg13CellAt(int col, int row) { return {672.f + 72.f * static_cast<float>(col), 700.f - 72.f * static_cast<float>(row)}; }

class SnakeGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg13Id);
    }
    gg13::SnakeGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg13::SnakeGame>() : nullptr;
    }
    // A drag in small moves through the given points, as a hand makes it.
    void Slide(std::vector<Vector2> path, bool hold = false) {
        Input::InjectMouseMove(path.front());
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        for (size_t leg = 1; leg < path.size(); ++leg)
            for (int i = 1; i <= 12; ++i) {
                Input::InjectMouseMove(path[leg - 1] + (path[leg] - path[leg - 1]) * (static_cast<float>(i) / 12.f));
                Step();
            }
        if (hold) return;
        Input::InjectMouseButton(0, false);
        StepSeconds(0.1f);
    }
    static Transform* Holder(gg13::SnakeGame* game, int piece) { return game->snakeList[static_cast<size_t>(piece)]->transform()->parent(); }
};

TEST_F(SnakeGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg13Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg13");
    EXPECT_EQ(row->rootType, "gg13.SnakeGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(SnakeGameTest, ObstaclesStopAtTheBagAndTheSecondCaughtSnakeSolves) {
    gg13::SnakeGame* game = Game(OpenSettled(kGg13Id));
    ASSERT_NE(game, nullptr) << log.Joined();

    // A stone slides left along the bottom row and stops at column 3, the bag empty beside it.
    Slide({Gg13CellAt(6, 5), Gg13CellAt(1, 5)});
    EXPECT_EQ(game->Rules().OwnerOf(kGg13Stone3), (kit::ColRow{3, 5}));
    EXPECT_EQ(Sounds("demo_pop"), 1);

    // The short snake through the bag and back out in one drag: not caught.
    Slide({Gg13CellAt(3, 3), Gg13CellAt(3, 2)});
    Slide({Gg13CellAt(4, 4), Gg13CellAt(1, 4), Gg13CellAt(4, 4)});
    EXPECT_EQ(game->InBagCount(), 0);
    EXPECT_EQ(game->Rules().OwnerOf(kGg13Short), (kit::ColRow{4, 4}));

    // Into the bag: caught, it slides away and hides; the first catch does not solve.
    Slide({Gg13CellAt(4, 4), Gg13CellAt(2, 4)});
    EXPECT_EQ(game->InBagCount(), 1);
    EXPECT_FALSE(game->snakeList[static_cast<size_t>(kGg13Short)]->enabled());
    EXPECT_TRUE(Holder(game, kGg13Short)->gameObject()->activeSelf()) << "still sliding";
    StepSeconds(0.4f);
    EXPECT_FALSE(Holder(game, kGg13Short)->gameObject()->activeSelf());
    EXPECT_EQ(Sounds("room_chime"), 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);

    Slide({Gg13CellAt(5, 0), Gg13CellAt(5, 2)});
    Slide({Gg13CellAt(6, 1), Gg13CellAt(2, 1)});
    EXPECT_EQ(game->InBagCount(), 2);
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(kGg13Id), 1);
}

TEST_F(SnakeGameTest, InputGatesAndClosedMidDragAndMidSlide) {
    gg13::SnakeGame* game = Game(OpenSettled(kGg13Id));
    ASSERT_NE(game, nullptr);
    // The right button and story mode move nothing.
    Input::InjectMouseMove(Gg13CellAt(6, 5));
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(Gg13CellAt(5, 5));
    Step();
    Input::InjectMouseButton(1, false);
    Step();
    VellicorGameManager::SetStory();
    Slide({Gg13CellAt(6, 5), Gg13CellAt(5, 5)});
    VellicorGameManager::SetPlay();
    EXPECT_EQ(game->Rules().OwnerOf(kGg13Stone3), (kit::ColRow{6, 5}));

    Slide({Gg13CellAt(6, 5), Gg13CellAt(5, 5)}, /*hold=*/true);
    ASSERT_TRUE(KeshDragInput::currentDrag());
    Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseButton(0, false);
    Step();

    // Closed while a caught snake slides away.
    game = Game(OpenSettled(kGg13Id));
    ASSERT_NE(game, nullptr);
    Slide({Gg13CellAt(3, 3), Gg13CellAt(3, 2)});
    Slide({Gg13CellAt(4, 4), Gg13CellAt(2, 4)});
    ASSERT_EQ(game->InBagCount(), 1);
    Close();
    StepSeconds(0.5f);

    game = Game(OpenSettled(kGg13Id));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->InBagCount(), 0) << "a fresh board";
    EXPECT_TRUE(Holder(game, kGg13Short)->gameObject()->activeSelf());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
