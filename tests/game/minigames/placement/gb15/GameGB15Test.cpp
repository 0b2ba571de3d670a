/*
 * Plays the gb15 bell game in its bundled window with clicks at fixed screen points. Rung bells
 * enter a window of the last five, newest at the back, and the right five in order solve the game.
 * Misses count towards a tip once the bell prop has been clicked. Timing matters throughout: a
 * bell takes no second click while it rings, so the helper waits out each ring.
 */
#include "game/minigames/placement/gb15/GameGB15.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/placement/gb15/BellGB15.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb15Id = "C1_GB15_Bells";

// Screen points of the bundled template (the panel at the screen's centre, y upwards).
Vector2 Gb15Bell(int n) { return {540.f + 140.f * static_cast<float>(n), 460}; }
constexpr Vector2 gb15Prop{1290, 710};
constexpr Vector2 gb15Clock{960, 690};

class GameGB15Test : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gb15Id);
    }
    // Gives null when the window or its game object is missing, so callers assert before using it.
    gb15::GameGB15* OpenBells() {
        UI_MiniGameWindow* window = OpenSettled(gb15Id);
        return window && window->gameGo ? window->gameGo->GetComponent<gb15::GameGB15>() : nullptr;
    }
    void Press(Vector2 p) { Click(p.x, p.y); }
    // A click on bell n, then its 0.5 s ring.
    void Ring(int n) {
        Press(Gb15Bell(n));
        StepSeconds(0.55f);
    }
};

TEST_F(GameGB15Test, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb15Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb15");
    EXPECT_EQ(row->rootType, "gb15.GameGB15");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(GameGB15Test, FiveThenTheTuneSolvesOnTheLastBell) {
    gb15::GameGB15* game = OpenBells();
    ASSERT_NE(game, nullptr) << log.Joined();
    // Ignored: the right button and story mode.
    Click(Gb15Bell(1).x, Gb15Bell(1).y, 1);
    VellicorGameManager::SetStory();
    Press(Gb15Bell(1));
    VellicorGameManager::SetPlay();
    StepSeconds(0.55f);
    // Zeros mark places no bell has filled yet.
    EXPECT_EQ(game->Rules().Values(), (std::array<int, 5>{0, 0, 0, 0, 0}));

    // These five fill the window as 5, 4, 2, 1, 3, which is not the key. One more 5 pushes the
    // first one out and leaves 4, 2, 1, 3, 5.
    for (int n : {5, 4, 2, 1, 3}) Ring(n);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Ring(5);
    EXPECT_EQ(game->Rules().Values(), (std::array<int, 5>{4, 2, 1, 3, 5}));
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gb15Id), 1);
    Ring(1);
    EXPECT_EQ(game->Rules().Values(), (std::array<int, 5>{4, 2, 1, 3, 5})) << "solved: no more rings";
}

// The second press on bell 2 falls within its 0.5 s ring and is dropped, or the window would end
// in 2, 2, 3. Bell 3 is taken although bell 2 still rings.
TEST_F(GameGB15Test, ABellRingingIgnoresItselfButNotTheOthers) {
    gb15::GameGB15* game = OpenBells();
    ASSERT_NE(game, nullptr);
    Press(Gb15Bell(2));
    Press(Gb15Bell(2));
    Press(Gb15Bell(3));
    StepSeconds(0.6f);
    EXPECT_EQ(game->Rules().Values(), (std::array<int, 5>{0, 0, 0, 2, 3}));
}

TEST_F(GameGB15Test, TheTipShowsOnTheFifthMissAfterTheBellPropForTwoSeconds) {
    gb15::GameGB15* game = OpenBells();
    ASSERT_NE(game, nullptr);
    // Before the prop, misses never show the tip.
    for (int i = 0; i < 6; ++i) Ring(1);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(game->tipG->alpha, 0);

    Press(gb15Prop);
    EXPECT_TRUE(game->Rules().BellWasUsed());
    // Bell 1 over and over can never form the key, so each ring is a sure miss.
    for (int i = 0; i < 4; ++i) Ring(1);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(game->tipG->alpha, 0) << "four misses";
    Ring(1);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(game->tipG->alpha, 1) << "the fifth";
    EXPECT_EQ(game->Rules().Misses(), 0) << "the count starts again";
    // Counted from the end of the 0.5 s ring, this is 0.05 + 0.4 + 1.4 = 1.85 s. The next half
    // second passes the 2 s mark and leaves time for the fade.
    StepSeconds(1.4f);
    EXPECT_GT(game->tipG->alpha, 0.5f) << "still up just before 2 s";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(game->tipG->alpha, 0);
}

TEST_F(GameGB15Test, ClosedMidRingMidClockAndWithTheTipPending) {
    gb15::GameGB15* game = OpenBells();
    ASSERT_NE(game, nullptr);
    Press(gb15Prop);
    // Five misses after the prop bring up the tip, so the close meets a tip, a ringing bell and
    // the clock together. The 2.5 s wait outlasts the tip's two seconds.
    for (int i = 0; i < 5; ++i) Ring(1);
    Press(Gb15Bell(2));
    Press(gb15Clock);
    Close();
    StepSeconds(2.5f);

    // The pointer is fetched anew because the earlier one belongs to the closed game.
    game = OpenBells();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->Rules().BellWasUsed()) << "a fresh game";
    Ring(4);
    EXPECT_EQ(game->Rules().Values().back(), 4);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
