/*
 * Checks the colour-bar rules without a window. Heights count from 0 at the top to 4 at the
 * bottom, and a press moves its whole group by one or, if a bar is at the limit, moves nothing and
 * returns the bars that bounce. The later tests play a known solution, compare it with the
 * solver's and check the limits on start heights.
 */
#include "game/minigames/board/gg22/Gg22Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg22 {
namespace {

using Heights = Gg22Rules::Heights;

TEST(Gg22RulesTest, PressTable) {
    struct Case {
        const char* name;
        Heights before;
        Gg22Rules::Press press;
        Heights after;
        std::vector<int> bounced;
    };
    // Down adds one and up takes one away. In the third case bar 3 is already at 0, so bar 4 stays
    // at 3 as well, although it has room to rise.
    const Case cases[] = {
        {"two bars down", {2, 2, 2, 2, 2, 2, 2, 2}, {0, false}, {2, 2, 2, 3, 3, 2, 2, 2}, {}},
        {"three bars up", {2, 2, 2, 2, 2, 2, 2, 2}, {4, true}, {1, 2, 2, 1, 2, 2, 1, 2}, {}},
        {"a top bar blocks its group going up", {2, 2, 2, 0, 3, 2, 2, 2}, {0, true}, {2, 2, 2, 0, 3, 2, 2, 2}, {3}},
        {"a bottom bar blocks its group going down", {4, 2, 2, 2, 2, 4, 2, 2}, {1, false}, {4, 2, 2, 2, 2, 4, 2, 2}, {0, 5}},
        {"the top bar may still go down", {2, 0, 2, 2, 2, 2, 0, 2}, {2, false}, {2, 1, 2, 2, 2, 2, 1, 2}, {}},
        {"only the boundary bars of a blocked trio bounce", {2, 4, 3, 2, 2, 4, 2, 2}, {5, false}, {2, 4, 3, 2, 2, 4, 2, 2}, {1, 5}},
        {"an unknown group does nothing", {2, 2, 2, 2, 2, 2, 2, 2}, {6, true}, {2, 2, 2, 2, 2, 2, 2, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg22Rules rules(c.before);
        EXPECT_EQ(rules.Apply(c.press), c.bounced);
        EXPECT_EQ(rules.AllHeights(), c.after);
    }
}

TEST(Gg22RulesTest, TheStartHeightsNeedEightPresses) {
    Gg22Rules rules;
    EXPECT_EQ(rules.AllHeights(), (Heights{3, 1, 2, 1, 0, 1, 3, 3}));
    EXPECT_FALSE(rules.IsSolved());

    // The player's order: three down on bars 3 and 4, two up on 0, 3 and 6, then one press each.
    const std::vector<Gg22Rules::Press> scripted{{0, false}, {0, false}, {0, false}, {4, true},
                                                 {4, true},  {3, true},  {1, false}, {2, false}};
    // An empty result means no bar bounced. The presses bring every bar to 2: bar 3, for example,
    // goes from 1 down to 4 and then up twice.
    for (const auto& press : scripted) EXPECT_TRUE(rules.Apply(press).empty());
    EXPECT_TRUE(rules.IsSolved());

    // No shorter way exists, and the search's own way solves too.
    const std::vector<Gg22Rules::Press> best = Gg22Rules().Solution();
    EXPECT_EQ(best.size(), 8u);
    Gg22Rules replay;
    for (const auto& press : best) EXPECT_TRUE(replay.Apply(press).empty());
    EXPECT_TRUE(replay.IsSolved());
    // A solved board needs no presses, so its solution is empty.
    EXPECT_TRUE(replay.Solution().empty());
}

TEST(Gg22RulesTest, OutOfRangeHeightsAreClamped) {
    // -3 is raised to 0 and 9 is lowered to 4, while heights within the range stay as given.
    EXPECT_EQ(Gg22Rules(Heights{-3, 9, 2, 2, 2, 2, 2, 2}).AllHeights(), (Heights{0, 4, 2, 2, 2, 2, 2, 2}));
}

}  // namespace
}  // namespace kesh::gg22
