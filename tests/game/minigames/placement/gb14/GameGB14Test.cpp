#include "game/minigames/placement/gb14/GameGB14.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/placement/gb14/FlowerGB14.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb14Id = "C1_GB14_Flowers";

// Screen points of the bundled template (the panel at the screen's centre, y upwards).
Vector2 Gb14Flower(int n) { return {520.f + 110.f * static_cast<float>(n), 480}; }
constexpr Vector2 gb14Bell{1260, 720};

class GameGB14Test : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gb14Id);
    }
    gb14::GameGB14* OpenFlowers() {
        UI_MiniGameWindow* window = OpenSettled(gb14Id);
        return window && window->gameGo ? window->gameGo->GetComponent<gb14::GameGB14>() : nullptr;
    }
    gb14::FlowerGB14* Flower(gb14::GameGB14* game, int n) {
        for (auto* flower : game->GetComponentsInChildren<gb14::FlowerGB14>())
            if (flower->id == n) return flower;
        return nullptr;
    }
    // A click on flower n, then its 0.4 s animation.
    void Toggle(int n) {
        Click(Gb14Flower(n).x, Gb14Flower(n).y);
        StepSeconds(0.45f);
    }
};

TEST_F(GameGB14Test, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb14Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb14");
    EXPECT_EQ(row->rootType, "gb14.GameGB14");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(GameGB14Test, FlowersRecordTheirStateWhenTheirAnimationEndsAndAllSevenSolve) {
    gb14::GameGB14* game = OpenFlowers();
    ASSERT_NE(game, nullptr) << log.Joined();
    EXPECT_EQ(game->Rules().Entries(), (std::array<int, 7>{0, 0, 0, 1, 1, 0, 0}));

    // Ignored: the right button and story mode.
    Click(Gb14Flower(1).x, Gb14Flower(1).y, 1);
    VellicorGameManager::SetStory();
    Click(Gb14Flower(1).x, Gb14Flower(1).y);
    VellicorGameManager::SetPlay();
    StepSeconds(0.45f);
    EXPECT_FALSE(Flower(game, 1)->isOpened);

    // Flower 4 should stay closed: opened it records 0, but only once its animation ends; a click
    // during the animation is ignored.
    Click(Gb14Flower(4).x, Gb14Flower(4).y);
    EXPECT_TRUE(Flower(game, 4)->Locked());
    EXPECT_EQ(game->Rules().Entry(4), 1) << "not before the animation ends";
    Click(Gb14Flower(4).x, Gb14Flower(4).y);
    StepSeconds(0.45f);
    EXPECT_TRUE(Flower(game, 4)->isOpened);
    EXPECT_EQ(game->Rules().Entry(4), 0);
    Toggle(4);
    EXPECT_EQ(game->Rules().Entry(4), 1);

    // Six right of seven: nothing reported; the seventh solves once its animation ends.
    for (int n : {1, 2, 3, 6}) Toggle(n);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Click(Gb14Flower(7).x, Gb14Flower(7).y);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    StepSeconds(0.45f);
    EXPECT_TRUE(game->Rules().IsSolved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gb14Id), 1);
    // Solved: the flowers take no more clicks.
    Toggle(7);
    EXPECT_TRUE(Flower(game, 7)->isOpened);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
}

TEST_F(GameGB14Test, TheTreesBellLocksOnlyWhileItRings) {
    gb14::GameGB14* game = OpenFlowers();
    ASSERT_NE(game, nullptr);
    Click(gb14Bell.x, gb14Bell.y);
    EXPECT_TRUE(game->Locked());
    StepSeconds(0.65f);
    EXPECT_FALSE(game->Locked());
    EXPECT_EQ(Sounds("room_chime"), 1);
}

TEST_F(GameGB14Test, ClosedMidFlowerAndMidBell) {
    ASSERT_NE(OpenFlowers(), nullptr);
    Click(Gb14Flower(1).x, Gb14Flower(1).y);
    Click(gb14Bell.x, gb14Bell.y);
    Close();
    StepSeconds(1);

    gb14::GameGB14* game = OpenFlowers();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Rules().Entries(), (std::array<int, 7>{0, 0, 0, 1, 1, 0, 0})) << "a fresh record";
    Toggle(1);
    EXPECT_EQ(game->Rules().Entry(1), 1);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
