/*
 * Checks the dart's flight maths against hand-worked numbers. A cubic Bezier curve gives position
 * and heading, a swipe gives the flight time and the end point, and two small steppers advance the
 * flight and the held dart's aim. The curve tests share one constant arch, so the test that shifts
 * it works on a copy.
 */
#include "game/minigames/skill/gb2/Gb2Rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kesh::gb2 {
namespace {

const Gb2Curve kGb2Arc{{Gb2Vec{0, 0, 0}, Gb2Vec{0, 300, 0}, Gb2Vec{600, 300, 0}, Gb2Vec{600, 0, 0}}};

// The arch is symmetric about x = 300. At t = 0.5 the height is (3 x 300 + 3 x 300) / 8 = 225, and
// at t = 0 the tangent is three times the first leg, 3 x (0, 300) = (0, 900).
TEST(Gb2RulesTest, PointsAndTangentsOfTheCurve) {
    struct Case {
        float t;
        Gb2Vec point, tangent;
        float angle;
    };
    const Case cases[] = {
        {0, {0, 0, 0}, {0, 900, 0}, 90},
        {0.5f, {300, 225, 0}, {900, 0, 0}, 0},
        {1, {600, 0, 0}, {0, -900, 0}, -90},
        {0.25f, {93.75f, 168.75f, 0}, {675, 450, 0}, 33.690068f},
        {0.75f, {506.25f, 168.75f, 0}, {675, -450, 0}, -33.690068f},
    };
    for (const Case& c : cases) {
        Gb2Vec p = kGb2Arc.Point(c.t), d = kGb2Arc.Tangent(c.t);
        EXPECT_NEAR(p.x, c.point.x, 1e-3f) << c.t;
        EXPECT_NEAR(p.y, c.point.y, 1e-3f) << c.t;
        EXPECT_NEAR(d.x, c.tangent.x, 1e-3f) << c.t;
        EXPECT_NEAR(d.y, c.tangent.y, 1e-3f) << c.t;
        // Straight up reads as 90 and straight down as -90, although both lie on the same line
        // modulo 180 degrees.
        EXPECT_NEAR(Gb2Curve::Angle(d), c.angle, 1e-3f) << c.t;
    }
    // A direction modulo 180 degrees: left and down reads as right and up; a zero tangent is 0.
    EXPECT_NEAR(Gb2Curve::Angle({-1, -1, 0}), 45, 1e-3f);
    EXPECT_EQ(Gb2Curve::Angle({0, 0, 0}), 0);
    Gb2Curve still{{Gb2Vec{5, 5, 0}, Gb2Vec{5, 5, 0}, Gb2Vec{5, 5, 0}, Gb2Vec{5, 5, 0}}};
    EXPECT_EQ(Gb2Curve::Angle(still.Tangent(0.3f)), 0);
    EXPECT_EQ(still.Point(0.3f), (Gb2Vec{5, 5, 0}));
}

TEST(Gb2RulesTest, TheCurveFollowsTheDartUpAndDown) {
    Gb2Curve curve = kGb2Arc;
    curve.FollowY(40);
    EXPECT_EQ(curve.p[0].y, 40);
    EXPECT_EQ(curve.p[1].y, 340);
    EXPECT_EQ(curve.p[3].y, 40);
    // The argument is the new height of the first point, not an offset. Going from 40 to -10
    // shifts the points by -50, which takes p[2] from 340 to 290.
    curve.FollowY(-10);
    EXPECT_EQ(curve.p[2].y, 290);
    EXPECT_EQ(curve.p[0].x, 0) << "x stays";
}

TEST(Gb2RulesTest, ASwipesSpeedSetsTheFlightAndTheEndPoint) {
    struct Case {
        const char* name;
        float moved, distance;
        std::optional<float> timeDelta;
    };
    // With limits 10 and 60: 500 / 40 x 2 = 25 is kept, 500 / 200 x 2 = 5 rises to 10, and 500 / 2
    // x 2 = 500 drops to 60.
    const Case cases[] = {
        {"distance / moved x 2", 40, 500, 25},
        {"a fast swipe is clamped to the lowest", 200, 500, 10},
        {"a slow one to the highest", 2, 500, 60},
        {"no movement says nothing", 0, 500, std::nullopt},
        {"nor a movement that is not a number", std::nanf(""), 500, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Gb2Swipe::TimeDelta(c.moved, c.distance, 10, 60), c.timeDelta) << c.name;

    // The end point: at the longest flight it stays where it was placed; at the shortest it moves
    // left by the whole width between left and right.
    EXPECT_FLOAT_EQ(Gb2Swipe::TargetX(-500, 60, 10, 60, -300, 100), -500);
    EXPECT_FLOAT_EQ(Gb2Swipe::TargetX(-500, 10, 10, 60, -300, 100), -900);
    // 35 is halfway between 60 and 10, so half the width of 400 is taken off: -500 - 200 = -700.
    EXPECT_FLOAT_EQ(Gb2Swipe::TargetX(-500, 35, 10, 60, -300, 100), -700);
    EXPECT_FLOAT_EQ(Gb2Swipe::TargetX(-500, 35, 10, 10, -300, 100), -500) << "an empty clamp moves nothing";
    EXPECT_FLOAT_EQ(Gb2Swipe::Ease(0, 100, 0.02f), 2);
    EXPECT_FLOAT_EQ(Gb2Swipe::Ease(0, 100, 3), 100);
    EXPECT_FLOAT_EQ(Gb2Swipe::Ease(0, 100, -1), 0);
}

TEST(Gb2RulesTest, TheFlightEndsAfterTheStepPastOne) {
    Gb2Flight flight;
    int steps = 0;
    while (flight.Step(0.3f)) ++steps;
    EXPECT_EQ(steps, 4) << "0, 0.3, 0.6, 0.9 each step; 1.2 ends it";
    EXPECT_FALSE(flight.Flying());
}

TEST(Gb2RulesTest, TheHeldDartsEndPointSwingsBetweenTheEnds) {
    Gb2Swing swing;
    std::vector<float> seen;
    std::vector<int> dirs;
    for (int i = 0; i < 6; ++i) {
        swing.Step(0.4f);
        seen.push_back(swing.xPos);
        dirs.push_back(swing.dir);
    }
    // 0.8 + 0.4 passes 1, so the value is set to 0.99 and the direction turns within that same
    // step. Likewise 0.19 - 0.4 passes 0 and gives 0.01.
    const std::vector<float> want{0.4f, 0.8f, 0.99f, 0.59f, 0.19f, 0.01f};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], 1e-5f) << i;
    EXPECT_EQ(dirs, (std::vector<int>{1, 1, -1, -1, -1, 1}));
    EXPECT_FLOAT_EQ(swing.X(-300, 100), -296);
}

}  // namespace
}  // namespace kesh::gb2
