#include "game/minigames/skill/sg4/Sg4Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::sg4 {
namespace {

TEST(Sg4RulesTest, TheDialRunsBackByWhereItWasLetGo) {
    struct Case {
        float z;
        std::vector<DialRules::ReturnLeg> legs;
    };
    const Case cases[] = {
        {0, {}},   {4, {}},   {358, {}},  {360, {}},  // at rest either side of 0
        {270, {{360, 0.25f, false}}},                  // on to 360 at 360 degrees a second
        {180, {{360, 0.5f, false}}},
        {91, {{181, 0.25f, true}, {360, 0.5f, false}}},  // first to 181, easing in, then 0.5 s on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        const auto legs = DialRules::ReturnPlan(c.z);
        ASSERT_EQ(legs.size(), c.legs.size());
        for (size_t i = 0; i < legs.size(); ++i) {
            EXPECT_FLOAT_EQ(legs[i].to, c.legs[i].to);
            EXPECT_FLOAT_EQ(legs[i].seconds, c.legs[i].seconds);
            EXPECT_EQ(legs[i].easeIn, c.legs[i].easeIn);
        }
    }
}

TEST(Sg4RulesTest, TheDialTurnsClockwiseOnlyAndStopsAtTheFingerStop) {
    DialRules dial;
    dial.Begin(10);
    // Backwards from rest: nothing, however often.
    for (float a : {20.f, 30.f, 40.f, 50.f, 60.f}) EXPECT_FALSE(dial.Drag(a, true, false)) << a;
    EXPECT_FLOAT_EQ(dial.CurAngle(), 0);
    // Forwards: the dial follows the finger (the press was at 10, the dial re-based at 60).
    EXPECT_TRUE(dial.Drag(40, false, false));
    EXPECT_FLOAT_EQ(dial.CurAngle(), 340);
    EXPECT_TRUE(dial.Drag(0, false, false));
    EXPECT_FLOAT_EQ(dial.CurAngle(), 300);
    // A wobble back of up to three moves is ignored; the fourth turns it back.
    EXPECT_FALSE(dial.Drag(5, true, false));
    EXPECT_FALSE(dial.Drag(8, true, false));
    EXPECT_FALSE(dial.Drag(10, true, false));
    EXPECT_FLOAT_EQ(dial.CurAngle(), 300);
    EXPECT_TRUE(dial.Drag(12, true, false));
    EXPECT_FLOAT_EQ(dial.CurAngle(), 302);
    // At the stop it stays, and takes up the finger from there without a jump.
    EXPECT_FALSE(dial.Drag(350, false, true));
    EXPECT_FLOAT_EQ(dial.CurAngle(), 302);
    EXPECT_TRUE(dial.Drag(340, false, false));
    EXPECT_FLOAT_EQ(dial.CurAngle(), 292);
    EXPECT_FLOAT_EQ(dial.Release(), 292);
    EXPECT_FLOAT_EQ(dial.CurAngle(), 0);
}

TEST(Sg4RulesTest, PressesAndTheReadingPointFindTheirHoles) {
    const DialRules dial(2);  // a canvas at twice the design size
    const std::vector<Sg4Point> holes = {{0, 300}, {100, 300}, {200, 300}};
    EXPECT_EQ(dial.PressedHole(holes, {200, 290}), 2);
    EXPECT_EQ(dial.PressedHole(holes, {60, 300}), 0) << "the first in reach (90 at this scale) wins";
    EXPECT_EQ(dial.PressedHole(holes, {500, 500}), 1) << "none in reach: the second hole";
    EXPECT_EQ(dial.HoleAt(holes, {120, 330}), 1);
    EXPECT_EQ(dial.HoleAt(holes, {50, 300}), 0) << "the first in reach wins";
    EXPECT_FALSE(dial.HoleAt(holes, {150, 400}).has_value());
    struct Case {
        float d;
        bool ring;
    };
    for (const Case c : {Case{0, false}, Case{240, false}, Case{241, true}, Case{520, true}, Case{521, false}})
        EXPECT_EQ(dial.OnRing({c.d, 0}, {0, 0}), c.ring) << c.d;
}

TEST(Sg4RulesTest, SixDigitsMatchAnOpenPhaseOrTurnRed) {
    const std::array<std::vector<int>, 3> numbers = {std::vector<int>{1, 2, 1, 2, 1, 2}, std::vector<int>{2, 2, 2, 1, 1, 1},
                                                     std::vector<int>{1, 2, 1}};
    struct Case {
        std::string dialled;
        std::array<bool, 3> open;
        int phase;
        bool red;
        std::string shownAfter;
    };
    const Case cases[] = {
        {"12121", {true, false, false}, -1, false, "12121"},    // not six yet
        {"121212", {true, false, false}, 0, false, ""},         // the first phase's number
        {"121212", {false, true, false}, -1, true, ""},         // its phase is closed: a wrong number
        {"222111", {true, true, false}, 1, false, ""},          // the second phase's
        {"121211", {true, true, true}, -1, true, ""},           // no phase's
        {"121000", {false, false, true}, -1, true, ""},         // a stored number shorter than six never matches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialled);
        PhoneNumber number;
        for (char ch : c.dialled) ASSERT_TRUE(number.Add(ch - '0', false));
        const PhoneNumber::Check check = number.Test(numbers, c.open, false);
        EXPECT_EQ(check.phase, c.phase);
        EXPECT_EQ(check.red, c.red);
        EXPECT_EQ(number.Shown(), c.shownAfter);
    }
    PhoneNumber talking;
    EXPECT_FALSE(talking.Add(1, true)) << "no digits while a conversation runs";
    EXPECT_TRUE(talking.Values().empty());
}

TEST(Sg4RulesTest, ConversationTimings) {
    struct Case {
        int length;
        bool first;
        float wait;
    };
    const Case cases[] = {{5, false, 3}, {5, true, 3}, {25, false, 3.5f}, {25, true, 4.34f}, {0, true, 3}, {-4, false, 3}};
    for (const Case& c : cases) EXPECT_NEAR(LineWait(c.length, c.first), c.wait, 1e-4f) << c.length << " " << c.first;
    EXPECT_TRUE(HangUpBefore(2, 5));
    EXPECT_FALSE(HangUpBefore(1, 5));
    EXPECT_FALSE(HangUpBefore(2, 4));
}

}  // namespace
}  // namespace kesh::sg4
