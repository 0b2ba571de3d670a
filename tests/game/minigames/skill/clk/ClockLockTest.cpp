/*
 * Checks a lock of three dials, first through its pure rules and then through the live game driven
 * by injected mouse input. The rules turn a release angle into one of sixteen notches 22.5 degrees
 * apart, plan the short settling motion and compare the three codes with the solution. The fixture
 * opens the bundled lock, and its Turn helper grabs, drags and releases a dial just as a player
 * would. The game tests then read codes, dial angles, sounds, posts and the saved status, so
 * stepping enough time after an action matters.
 */
#include "game/minigames/skill/clk/ClockControl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/clk/ClkRules.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

using clk::ClkRules;

constexpr const char* clkId = "C1_CLK_ClockLock";
constexpr const char* clkSound = "room_chime";

TEST(ClkRulesTest, TheReleaseAngleRoundsToANotchHalvesToEven) {
    struct Case {
        float angle;
        int notch;
        int code;
    };
    // Exact halves go to the even notch: 11.25 / 22.5 = 0.5 gives 0, while 33.75 / 22.5 = 1.5 and
    // 56.25 / 22.5 = 2.5 both give 2. The top has two notch numbers, 0 from above and 16 from
    // below, and both read as code 16. Angles outside a full turn wrap first, so -10 acts as 350
    // and 382.5 as 22.5.
    const Case cases[] = {
        {0, 0, 16},      {11.25f, 0, 16}, {11.3f, 1, 1},   {22.5f, 1, 1},    {33.75f, 2, 2}, {56.25f, 2, 2},
        {67.5f, 3, 3},   {247.5f, 11, 11}, {350, 16, 16},  {359.9f, 16, 16}, {-10, 16, 16},  {382.5f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees");
        const clk::ClkNotch n = ClkRules::Notch(c.angle);
        EXPECT_EQ(n.notch, c.notch);
        EXPECT_EQ(n.code, c.code);
        EXPECT_FLOAT_EQ(n.angle, static_cast<float>(c.notch) * 22.5f);
    }
    EXPECT_EQ(ClkRules::Notch(std::nanf("")).code, 16) << "a broken angle reads as the top notch";
}

TEST(ClkRulesTest, TheDialSettlesInOneShortOrTwoOvershootingSteps) {
    struct Case {
        const char* name;
        float angle;
        std::vector<clk::ClkStep> steps;
    };
    // Up to the 3.5 degrees tried here, one step takes 0.01 s per degree. At 7.5 degrees off, the
    // first step takes 7.5 / 200 = 0.0375 s and runs slightly past the notch, and the second
    // returns in 0.07 s. At the top both steps aim at 359.99 or 0, so the dial never crosses the
    // wrap.
    const Case cases[] = {
        {"close to its notch", 24.5f, {{22.5f, 0.02f}}},
        {"3.5 degrees off is still close", 26, {{22.5f, 0.035f}}},
        {"turned past its notch", 30, {{22.2f, 0.0375f}, {22.5f, 0.07f}}},
        {"stopped before its notch", 15, {{22.7f, 0.0375f}, {22.5f, 0.07f}}},
        {"the top notch from below", 355, {{359.99f, 0.1f}, {359.99f, 0.07f}}},
        {"the top notch from above", 5, {{0, 0.025f}, {0, 0.07f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<clk::ClkStep> steps = ClkRules::Settle(c.angle);
        ASSERT_EQ(steps.size(), c.steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_NEAR(steps[i].angle, c.steps[i].angle, 1e-3f);
            EXPECT_NEAR(steps[i].seconds, c.steps[i].seconds, 1e-4f);
        }
    }
}

// Order and count matter as well as the values: swapped codes, a missing dial and an empty list
// must all stay locked.
TEST(ClkRulesTest, OnlyTheCodesOneThreeElevenOpen) {
    EXPECT_TRUE(ClkRules::Solved({1, 3, 11}));
    EXPECT_FALSE(ClkRules::Solved({3, 1, 11}));
    EXPECT_FALSE(ClkRules::Solved({1, 3, 12}));
    EXPECT_FALSE(ClkRules::Solved({1, 3}));
    EXPECT_FALSE(ClkRules::Solved({}));
}

// Dial k of the bundled template turns about (680 + 280 k, 500), screen y upwards.
Vector2 ClkCentre(int k) { return {680.f + 280.f * static_cast<float>(k), 500}; }
// Angles run counterclockwise from the positive x axis, because y points up.
Vector2 ClkAt(int k, float degrees, float r = 80) {
    const float a = degrees * 3.14159265f / 180.f;
    return ClkCentre(k) + Vector2{r * std::cos(a), r * std::sin(a)};
}

class ClockLockTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(clkId);
    }
    clk::ClockControl* OpenLock() {
        UI_MiniGameWindow* window = OpenSettled(clkId);
        return window && window->gameGo ? window->gameGo->GetComponent<clk::ClockControl>() : nullptr;
    }
    // Grabs dial k where its hand points, pulls outwards to start the drag there, goes round to
    // `to` degrees (the short way) and lets go, unless `hold`.
    void Turn(clk::ClockControl* game, int k, float to, bool hold = false) {
        // Starting from the dial's current angle lets turns follow one another without assuming
        // where the last one ended.
        const float from = game->clocks[static_cast<size_t>(k)]->CurrentAngle();
        Input::InjectMouseMove(ClkAt(k, from));
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        // Pulling out along the same ray moves the pointer from radius 80 to 100 but keeps its
        // angle, so the drag begins without turning the dial.
        Input::InjectMouseMove(ClkAt(k, from, 100));
        Step();
        // Brings the difference into -180 to 180. From 90 to 22.5: 472.5 mod 360 = 112.5, less 180
        // = -67.5. The added 540 keeps the fmod argument positive, since fmod keeps the sign of
        // its first operand.
        float turn = std::fmod(to - from + 540.f, 360.f) - 180.f;
        // Eight moves keep each one at 22.5 degrees or less, even for a half turn, so the
        // direction of the drag stays clear.
        for (int i = 1; i <= 8; ++i) {
            Input::InjectMouseMove(ClkAt(k, from + turn * static_cast<float>(i) / 8.f, 100));
            Step();
        }
        // With `hold` the button is still down on return, and the caller has to release it.
        if (hold) return;
        Input::InjectMouseButton(0, false);
        Step();
        // Longer than the slowest settling in the rules table, 0.1 + 0.07 s, so the dial is at
        // rest afterwards.
        StepSeconds(0.3f);
    }
    static float DialZ(clk::ClockControl* game, int k) {
        return game->clocks[static_cast<size_t>(k)]->transform()->localEulerAngles().z;
    }
};

TEST_F(ClockLockTest, EachDialTakesItsNotchAndTheLastRightTurnUnlocks) {
    const MiniGameRow* row = MiniGameRegistry::Find(clkId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
    clk::ClockControl* game = OpenLock();
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_EQ(game->clocks.size(), 3u);

    // A right-button drag does nothing.
    Input::InjectMouseMove(ClkAt(0, 0));
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(ClkAt(0, 90));
    Step();
    Input::InjectMouseButton(1, false);
    Step();
    EXPECT_EQ(game->clocks[0]->code, 16);
    EXPECT_EQ(Sounds(clkSound), 0);

    // Let go short of a notch: the dial settles on it.
    Turn(game, 0, 80);
    EXPECT_EQ(game->clocks[0]->code, 4);
    EXPECT_NEAR(DialZ(game, 0), 90.f, 0.05f);
    EXPECT_EQ(Sounds(clkSound), 1);
    // The grabbed dial does not jump: a second turn goes on from where it rests.
    Turn(game, 0, 22.5f);
    EXPECT_EQ(game->clocks[0]->code, 1);
    EXPECT_NEAR(DialZ(game, 0), 22.5f, 0.05f);

    Turn(game, 1, 67.5f);
    // 240 / 22.5 is 10.67, so this dial takes notch 11 and completes 1, 3, 11.
    Turn(game, 2, 240);
    EXPECT_EQ(game->clocks[2]->code, 11);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(clkId), 1);

    // Story mode: the dials no longer turn.
    Turn(game, 1, 180);
    EXPECT_EQ(game->clocks[1]->code, 3);
}

TEST_F(ClockLockTest, ClosedMidDragAndMidSettle) {
    clk::ClockControl* game = OpenLock();
    ASSERT_NE(game, nullptr);
    // Released at 40, the dial is 5 degrees from notch 2, far enough for the two-step settling to
    // be still running one frame later.
    Turn(game, 0, 40, true);
    Input::InjectMouseButton(0, false);
    Step();
    ASSERT_TRUE(game->clocks[0]->Settling());
    Turn(game, 1, 40, true);
    Close();
    // The button comes up only after the window has closed, so the release has to find no dial
    // left holding the drag.
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    game = OpenLock();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->clocks[0]->code, 16);
    Turn(game, 1, 45);
    EXPECT_EQ(game->clocks[1]->code, 2) << "a fresh lock takes drags";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
