/*
 * Checks the potion arithmetic without a scene: how pours lower the three bottles' counts, which
 * counts win or spoil the mix, and what the bottle and the potion show for a given count. Bottles
 * start with 5 doses each, and the tables hold what is left, not what was poured.
 */
#include "game/minigames/skill/mix/MixRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::mix {
namespace {

MixCounts MixPoured(const std::vector<int>& colours) {
    MixCounts c;
    for (int colour : colours) c.Use(colour);
    return c;
}

TEST(MixRulesTest, PouringCountsDownToTheGoalOrToNothing) {
    struct Case {
        const char* name;
        std::vector<int> poured;
        MixCounts left;
        bool won;
        bool spoilt;
    };
    // The goal is {2, 1, 3} left, which is 5 - 3 yellow, 5 - 4 blue and 5 - 2 red. It must match
    // exactly: a fourth yellow leaves 1 and the mix is not won. It is not spoilt either until all
    // three bottles are empty.
    const Case cases[] = {
        {"nothing poured", {}, {{5, 5, 5}}, false, false},
        {"3 yellow, 4 blue, 2 red in any order", {1, 0, 2, 1, 0, 1, 2, 0, 1}, {{2, 1, 3}}, true, false},
        {"one yellow too many", {0, 0, 0, 0, 1, 1, 1, 1, 2, 2}, {{1, 1, 3}}, false, false},
        {"a bottle never goes below empty", {2, 2, 2, 2, 2, 2, 2}, {{5, 5, 0}}, false, false},
        {"fifteen yellow empty the yellow bottle only", std::vector<int>(15, 0), {{0, 5, 5}}, false, false},
        {"every bottle empty", {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}, {{0, 0, 0}}, false, true},
        {"a colour outside the three pours nothing", {3, -1}, {{5, 5, 5}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MixCounts got = MixPoured(c.poured);
        EXPECT_EQ(got.left, c.left.left);
        EXPECT_EQ(MixRules::Won(got), c.won);
        EXPECT_EQ(MixRules::Spoilt(got), c.spoilt);
    }
    MixCounts empty{{0, 0, 0}};
    EXPECT_TRUE(MixRules::Spoilt(empty));
    EXPECT_EQ(empty.Get(1), 0);
    // An index outside the three bottles reads as 0, not as a full bottle.
    EXPECT_EQ(MixCounts{}.Get(7), 0);
}

TEST(MixRulesTest, EachPourShowsItsStepOfTheBottle) {
    struct Case {
        int left;
        int step;
        MixTakeOut takeOut;
        int piece;
        int track;
    };
    // From 3 left down to 1 the piece is left - 1, so pieces 2, 1 and 0 come out in that order;
    // the last dose uses piece 3. The -1 row keeps step 6 but takes nothing out.
    const Case cases[] = {
        {5, 1, MixTakeOut::None, -1, 0},      {4, 2, MixTakeOut::Bottle, -1, 0},   {3, 3, MixTakeOut::Piece, 2, 1},
        {2, 4, MixTakeOut::Piece, 1, 2},      {1, 5, MixTakeOut::Piece, 0, 3},     {0, 6, MixTakeOut::LastPiece, 3, 4},
        {-1, 6, MixTakeOut::None, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " left");
        EXPECT_EQ(MixRules::BottleStep(c.left), c.step);
        EXPECT_EQ(MixRules::TakeOut(c.left), c.takeOut);
        EXPECT_EQ(MixRules::PieceFor(c.left), c.piece);
        EXPECT_EQ(MixRules::TrackFor(c.left), c.track);
    }
}

TEST(MixRulesTest, ThePotionAnimatesByTheDosesArrived) {
    struct Case {
        const char* name;
        MixCounts arrived;
        MixPotionAct act;
        MixPotionEnd end;
    };
    // One empty bottle does not spoil the potion: {0, 1, 0} still plays the ordinary act and
    // returns to the loop.
    const Case cases[] = {
        {"the goal", {{2, 1, 3}}, MixPotionAct::Act2, MixPotionEnd::Won},
        {"on the way", {{4, 5, 5}}, MixPotionAct::Act, MixPotionEnd::Loop},
        {"no yellow, blue left", {{0, 1, 0}}, MixPotionAct::Act, MixPotionEnd::Loop},
        {"all empty", {{0, 0, 0}}, MixPotionAct::Act3, MixPotionEnd::Spoilt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MixRules::PotionAct(c.arrived), c.act);
        EXPECT_EQ(MixRules::PotionEnd(c.arrived), c.end);
    }
}

}  // namespace
}  // namespace kesh::mix
