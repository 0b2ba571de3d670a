#include "game/minigames/skill/gg11/Gg11Rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace kesh::gg11 {
namespace {

TEST(Gg11RulesTest, TurnsWrapIntoOneTurn) {
    struct Case {
        float start;  // reached by a first drag over a width of 1
        float dx, width, speed;
        float percent;
    };
    const Case cases[] = {
        {0, 600, 600, 1, 1},          // a full-width drag: once around, 1 stays 1 (the same look as 0)
        {0, 300, 600, 1, 0.5f},
        {0.5f, 600, 600, 1, 0.5f},    // once around from half-way
        {0.75f, 150, 600, 1, 1},
        {0.75f, 300, 600, 1, 0.25f},  // past 1 wraps
        {0.25f, -300, 600, 1, 0.75f}, // below 0 wraps
        {0, -600, 600, 1, 0},         // -1 plus 1 is 0
        {0, 300, 600, 2, 1},          // speed doubles the turn
        {0, 1500, 600, 1, 0.5f},      // two and a half turns
        {0.3f, 600, 0, 1, 0.3f},      // an area of no width turns nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.dx << "/" << c.width << " x" << c.speed);
        Gg11Rules rules(2, 1);
        rules.Turn(c.start, 1, 1);
        rules.Turn(c.dx, c.width, c.speed);
        EXPECT_NEAR(rules.Percent(), c.percent, 1e-5f);
    }
    EXPECT_EQ(Gg11Rules::LimitPercent(1), 1);
    EXPECT_EQ(Gg11Rules::LimitPercent(2), 1);
    EXPECT_EQ(Gg11Rules::LimitPercent(-1), 0);
    EXPECT_NEAR(Gg11Rules::LimitPercent(1e9f + 0.5f), Gg11Rules::LimitPercent(1e9f + 0.5f), 0);
    EXPECT_GE(Gg11Rules::LimitPercent(-3e9f), 0);
    EXPECT_LE(Gg11Rules::LimitPercent(3e9f), 1);
    EXPECT_EQ(Gg11Rules::LimitPercent(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Gg11RulesTest, FruitsLiftOneAtATimeAndADragLowersThem) {
    Gg11Rules rules(3, 2);
    EXPECT_TRUE(rules.ClickFruit(0));
    EXPECT_TRUE(rules.Up(0));
    rules.ClickFruit(2);
    EXPECT_FALSE(rules.Up(0)) << "lifting one lowers the others";
    EXPECT_TRUE(rules.Up(2));
    rules.ClickFruit(2);
    EXPECT_FALSE(rules.Up(2)) << "a second click lowers it";
    rules.ClickFruit(1);
    rules.Turn(10, 600, 1);
    EXPECT_FALSE(rules.Up(1)) << "a drag lowers every fruit";
    EXPECT_FALSE(rules.ClickFruit(3));
    EXPECT_FALSE(rules.ClickFruit(-1));
}

TEST(Gg11RulesTest, TheGameIsWonWhenTheLastPoisonIsGone) {
    Gg11Rules rules(0, 2);
    EXPECT_FALSE(rules.IsWon());
    EXPECT_TRUE(rules.ClickPoison(0));
    EXPECT_FALSE(rules.ClickPoison(0)) << "clicked once only";
    rules.PoisonGone(1);  // never clicked: not gone
    EXPECT_FALSE(rules.Removed(1));
    EXPECT_TRUE(rules.ClickPoison(1));
    rules.PoisonGone(0);
    EXPECT_FALSE(rules.IsWon()) << "clicked is not gone";
    rules.PoisonGone(1);
    EXPECT_TRUE(rules.IsWon());
    EXPECT_FALSE(rules.ClickPoison(2));
    EXPECT_FALSE(Gg11Rules(1, 0).IsWon()) << "a cake without poison has nothing to win";
}

}  // namespace
}  // namespace kesh::gg11
