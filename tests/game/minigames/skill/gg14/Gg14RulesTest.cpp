/*
 * Drives the measuring rules without a scene. A potion is chosen, the first container click fills
 * that container, and later clicks lift one container and pour it into another. AtGoal names the
 * containers holding the chosen potion's goal amount; Reach then lights the lamp, adds the amount
 * to the flask and clears the containers for the next potion. The last test lets Gg14Solve find
 * the clicks and checks that five such rounds win.
 */
#include "game/minigames/skill/gg14/Gg14Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg14 {
namespace {

// Chooses `potion`, then clicks the containers in order; the last click's result.
Gg14Click Gg14Play(Gg14Rules& rules, int potion, const std::vector<int>& clicks, Gg14Pour* pour = nullptr) {
    // Choosing comes first because a container click without a potion does nothing; potion 0
    // stands for no choice.
    rules.ClickPotion(potion);
    Gg14Click last = Gg14Click::Nothing;
    for (int c : clicks) last = rules.ClickContainer(c, pour);
    return last;
}

TEST(Gg14RulesTest, GoalTableIsBounded) {
    struct Case {
        int potion, amount, lamp;
    };
    // An amount of -1 means the potion has no goal, and numbers outside the table read the same
    // way. Such rows still carry lamp 0, the lamp of potion 3.
    const Case cases[] = {{2, 9, 3}, {3, 6, 0}, {4, -1, 0}, {5, 8, 1}, {6, 2, 2}, {7, -1, 0}, {8, 4, 4},
                          {0, -1, 0}, {1, -1, 0}, {9, -1, 0}, {-3, -1, 0}, {1000, -1, 0}};
    int sum = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.potion);
        EXPECT_EQ(Gg14Rules::GoalOf(c.potion).amount, c.amount);
        EXPECT_EQ(Gg14Rules::GoalOf(c.potion).lamp, c.lamp);
        // Leaves out the -1 rows, so the sum is 9 + 6 + 8 + 2 + 4 = 29.
        if (c.amount > 0) sum += c.amount;
    }
    EXPECT_EQ(sum, 29);  // the flask's capacity
    Gg14Rules rules;
    EXPECT_FALSE(rules.LampLit(-1));
    EXPECT_FALSE(rules.LampLit(Gg14Rules::LampCount));
    EXPECT_EQ(rules.Amount(7), 0);
    EXPECT_EQ(rules.ClickContainer(-1), Gg14Click::Nothing);
    EXPECT_EQ(rules.ClickContainer(3), Gg14Click::Nothing);
}

TEST(Gg14RulesTest, ClickAndPourTable) {
    struct Case {
        const char* name;
        std::vector<int> capacities;
        int potion;
        std::vector<int> clicks;
        Gg14Click last;
        std::vector<int> amounts;
        int lifted;
        Gg14Pour pour;  // checked when the last click poured
    };
    // Only the first click fills; the other containers start empty and can still be lifted. In
    // "pours chain" the 10 becomes 3, 7, 0 after the first pour and 3, 4, 3 after the second, when
    // the last container has room for just 3. A source with nothing to give, or a target with no
    // room, moves the lift to the clicked container.
    const Case cases[] = {
        {"no potion: a click does nothing", {10, 7, 3}, 0, {0}, Gg14Click::Nothing, {0, 0, 0}, -1, {}},
        {"a fill brims the container", {10, 7, 3}, 2, {1}, Gg14Click::Filled, {0, 7, 0}, -1, {}},
        {"the first click lifts", {10, 7, 3}, 2, {0, 0}, Gg14Click::Lifted, {10, 0, 0}, 0, {}},
        {"the lifted one again lowers", {10, 7, 3}, 2, {0, 0, 0}, Gg14Click::Lowered, {10, 0, 0}, -1, {}},
        {"5 into 3 of room leaves 2", {5, 7, 3}, 2, {0, 0, 2}, Gg14Click::Poured, {2, 0, 3}, -1, {0, 2, 3, false}},
        {"2 into 3 of room empties the source", {10, 2, 3}, 2, {1, 1, 2}, Gg14Click::Poured, {0, 0, 2}, -1, {1, 2, 2, true}},
        {"a pour that fills exactly is a pour-all", {10, 3, 3}, 2, {1, 1, 2}, Gg14Click::Poured, {0, 0, 3}, -1, {1, 2, 3, true}},
        {"from an empty one: the lift moves", {10, 7, 3}, 2, {0, 1, 2}, Gg14Click::Switched, {10, 0, 0}, 2, {}},
        {"into a full one: the lift moves", {10, 7, 3}, 2, {0, 0, 2, 0, 2}, Gg14Click::Switched, {7, 0, 3}, 2, {}},
        {"pours chain", {10, 7, 3}, 2, {0, 0, 1, 1, 2}, Gg14Click::Poured, {3, 4, 3}, -1, {1, 2, 3, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg14Rules rules(c.capacities);
        Gg14Pour pour;
        EXPECT_EQ(Gg14Play(rules, c.potion, c.clicks, &pour), c.last);
        for (int i = 0; i < rules.Count(); ++i) EXPECT_EQ(rules.Amount(i), c.amounts[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(rules.Lifted(), c.lifted);
        // The pour record is compared only after a pour, as other clicks have no transfer to
        // describe.
        if (c.last == Gg14Click::Poured) {
            EXPECT_EQ(pour.from, c.pour.from);
            EXPECT_EQ(pour.to, c.pour.to);
            EXPECT_EQ(pour.moved, c.pour.moved);
            EXPECT_EQ(pour.emptied, c.pour.emptied);
        }
    }
}

TEST(Gg14RulesTest, GoalJudgementAndLamps) {
    // Two containers at the goal at once: both are named.
    Gg14Rules two({4, 2, 2});
    // Fills 4 and pours 2 across, leaving 2, 2, 0, and potion 6 needs 2.
    Gg14Play(two, 6, {0, 0, 1});
    EXPECT_EQ(two.AtGoal(), (std::vector<int>{0, 1}));
    two.Reach();
    EXPECT_TRUE(two.LampLit(2));
    // The goal amount counts once, although two containers held it.
    EXPECT_EQ(two.FlaskAmount(), 2);
    EXPECT_FALSE(two.Pouring());
    EXPECT_EQ(two.Chosen(), 0);
    EXPECT_EQ(two.Amount(0) + two.Amount(1) + two.Amount(2), 0);

    // The same potion again: its lamp is lit, so the goal amount judges nothing and pouring goes on
    // until the containers are cleaned.
    Gg14Play(two, 6, {0, 0, 1});
    EXPECT_TRUE(two.AtGoal().empty());
    EXPECT_TRUE(two.Pouring());
    two.ClickPotion(3);  // potions are covered while pouring
    EXPECT_EQ(two.Chosen(), 6);
    // Cleaning ends the pouring but keeps lamps already lit.
    two.Clean();
    EXPECT_FALSE(two.Pouring());
    EXPECT_EQ(two.LitCount(), 1);

    // Potions without a goal never light a lamp, whatever the amounts.
    for (int potion : {1, 4, 7, 0}) {
        SCOPED_TRACE(potion);
        Gg14Rules rules({6, 6, 6});
        // Moves all 6 into the second container, an amount that would satisfy potion 3.
        Gg14Play(rules, potion, {0, 0, 1});
        EXPECT_TRUE(rules.AtGoal().empty());
        // Reach without a container at the goal must leave the lamps and the flask alone.
        rules.Reach();
        EXPECT_EQ(rules.LitCount(), 0);
        EXPECT_EQ(rules.FlaskAmount(), 0);
    }
    // Potion 3 lights lamp 0, after which 4 and 7 count as reached too.
    Gg14Rules rules({6, 6, 6});
    Gg14Play(rules, 3, {0, 0, 1});
    EXPECT_EQ(rules.AtGoal(), (std::vector<int>{1}));
    rules.Reach();
    rules.ClickPotion(4);
    // Potion 4 shares lamp 0 in the goal table, so it counts as reached without a goal of its own.
    EXPECT_TRUE(rules.ChosenReached());
}

TEST(Gg14RulesTest, TheSampleCapacitiesReachEveryGoalAndWin) {
    const std::vector<int> caps{10, 7, 3};
    Gg14Rules rules(caps);
    for (int potion : {2, 3, 5, 6, 8}) {
        SCOPED_TRACE(potion);
        // The list is one fill followed by pairs of lift and pour, so its length is odd. For
        // potion 8, whose goal is 4, the clicks 0, 0, 1, 1, 2 give 10, then 3, 7, 0, then 3, 4, 3.
        std::vector<int> clicks = Gg14Solve(caps, potion, 0);
        ASSERT_FALSE(clicks.empty());
        EXPECT_FALSE(rules.IsWon());
        rules.ClickPotion(potion);
        ASSERT_EQ(rules.ClickContainer(clicks[0]), Gg14Click::Filled);
        // Only the last pour reaches the goal.
        for (size_t i = 1; i < clicks.size(); i += 2) {
            EXPECT_TRUE(rules.AtGoal().empty());
            EXPECT_EQ(rules.ClickContainer(clicks[i]), Gg14Click::Lifted);
            EXPECT_EQ(rules.ClickContainer(clicks[i + 1]), Gg14Click::Poured);
        }
        ASSERT_FALSE(rules.AtGoal().empty());
        // Empties the containers, so the next potion's clicks can again start with a fill.
        rules.Reach();
    }
    EXPECT_TRUE(rules.IsWon());
    EXPECT_EQ(rules.FlaskAmount(), 29);
    // An empty list means no solution: potion 4 has no goal amount to look for.
    EXPECT_TRUE(Gg14Solve(caps, 4, 0).empty());
    EXPECT_TRUE(Gg14Solve({2, 2}, 2, 0).empty());  // 9 is out of reach
}

}  // namespace
}  // namespace kesh::gg14
