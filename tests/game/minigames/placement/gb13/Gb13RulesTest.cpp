/*
 * Checks the gb13 rules on plain values, with no window or input. Two rings advance one step per
 * call and are solved when both stand at their targets, 3 and 6 unless the constructor is given
 * others. Static helpers turn a position into an angle and a skin and keep a dragged picture
 * within limits. A separate cycle object decides whether a click on the ant ends its idle loop or
 * plays an animation.
 */
#include "game/minigames/placement/gb13/Gb13Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::gb13 {
namespace {

TEST(Gb13RulesTest, RingsWrapAfterEightStepsAndSolveAtTheirTargets) {
    struct Case {
        const char* name;
        int big, small;  // clicks on each ring from 0
        int bigPos, smallPos;
        bool solved;
    };
    // A position is the number of clicks modulo 8: 13 clicks give 5, 14 give 6 and 19 give 3.
    // Going past a target loses the solution until the ring comes round again.
    const Case cases[] = {
        {"untouched", 0, 0, 0, 0, false},
        {"targets", 3, 6, 3, 6, true},
        {"big only", 3, 0, 3, 0, false},
        {"small one short", 3, 5, 3, 5, false},
        {"small past its target", 3, 7, 3, 7, false},
        {"small a full turn on: 6 then seven clicks is 5", 3, 6 + 7, 3, 5, false},
        {"the eighth click is 6 again", 3, 6 + 8, 3, 6, true},
        {"big round twice", 3 + 16, 6, 3, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb13Rules rules;
        for (int i = 0; i < c.big; ++i) rules.TurnBig();
        for (int i = 0; i < c.small; ++i) rules.TurnSmall();
        EXPECT_EQ(rules.Big(), c.bigPos);
        EXPECT_EQ(rules.Small(), c.smallPos);
        EXPECT_EQ(rules.IsSolved(), c.solved);
    }
}

TEST(Gb13RulesTest, TargetsFromTheTemplateAndTheirAnglesAndSkins) {
    // The arguments are the big and the small target. The small ring already stands at 0, so one
    // turn of the big ring is enough.
    Gb13Rules rules(1, 0);
    EXPECT_FALSE(rules.IsSolved());
    rules.TurnBig();
    EXPECT_TRUE(rules.IsSolved());

    struct Case {
        int pos;
        float angle;
        const char* skin;
    };
    // Each step is -45 degrees and the skin is the position plus one, so 3 gives -135 and "4".
    // Positions outside 0 to 7 wrap first, negative ones too: -1 counts as 7, giving -315 and "8".
    const Case cases[] = {{0, 0, "1"}, {1, -45, "2"}, {3, -135, "4"}, {6, -270, "7"}, {7, -315, "8"}, {8, 0, "1"}, {-1, -315, "8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_FLOAT_EQ(Gb13Rules::AngleOf(c.pos), c.angle);
        EXPECT_EQ(Gb13Rules::SkinOf(c.pos), c.skin);
    }
}

TEST(Gb13RulesTest, DragIsScaledAndClampedOnEachAxis) {
    const Gb13Point min{-100, -50}, max{100, 50};
    struct Case {
        const char* name;
        Gb13Point from, delta;
        float factor;
        Gb13Point to;
    };
    // The delta is divided by the factor, added to the start and then held on each axis by itself.
    // From (-90, -40), a delta of (-50, -50) reaches (-140, -90) and is held at (-100, -50).
    const Case cases[] = {
        {"inside", {0, 0}, {30, -20}, 1, {30, -20}},
        {"past max x only", {90, 0}, {30, 10}, 1, {100, 10}},
        {"past max y only", {0, 40}, {5, 30}, 1, {5, 50}},
        {"past min on both", {-90, -40}, {-50, -50}, 1, {-100, -50}},
        {"a canvas scaled by 2 moves half", {0, 0}, {60, -40}, 2, {30, -20}},
        {"a scale of 0 counts as 1", {0, 0}, {10, 10}, 0, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gb13Rules::DragTo(c.from, c.delta, c.factor, min, max), c.to);
    }
    // Crossed limits: the lower limit wins.
    EXPECT_EQ(Gb13Rules::DragTo({0, 0}, {0, 0}, 1, {10, 10}, {-10, -10}), (Gb13Point{10, 10}));
}

TEST(Gb13RulesTest, AntClickDuringIdleOnlyEndsTheLoopThenClicksPlayInTurn) {
    Gb13AntCycle ant;
    ASSERT_TRUE(ant.BeginIdle());
    EXPECT_TRUE(ant.Busy());
    EXPECT_EQ(ant.Click(), std::nullopt) << "the first click in an idle cycle plays nothing";
    ant.EndIdle();
    EXPECT_FALSE(ant.BeginIdle()) << "the loop does not start again";

    std::vector<int> played;
    // Every click that plays is closed by EndClick before the next one. Four clicks show the wrap
    // after three animations: 0, 1, 2, then 0 again.
    for (int i = 0; i < 4; ++i) {
        auto index = ant.Click();
        ASSERT_TRUE(index);
        played.push_back(*index);
        ant.EndClick();
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 0}));

    // Clicked between cycles: it plays at once.
    Gb13AntCycle idleDone;
    ASSERT_TRUE(idleDone.BeginIdle());
    idleDone.EndIdle();
    EXPECT_EQ(idleDone.Click(), 0);
}

}  // namespace
}  // namespace kesh::gb13
