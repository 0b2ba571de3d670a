/*
 * A table of piece positions and tolerances is checked against one fixed goal.
 */
#include "game/minigames/placement/gg25/Gg25Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg25 {
namespace {

TEST(Gg25Rules, APieceIsAtTheGoalStrictlyWithinTheToleranceOnBothAxes) {
    struct Case {
        Gg25Point piece;
        float tolerance;
        bool at;
    };
    const Gg25Point goal{100, 50};
    // An offset equal to the tolerance misses: 110 against 100 with tolerance 10 fails, and
    // tolerance 0 fails even dead on the goal.
    const std::vector<Case> cases{
        {{109.9f, 59.9f}, 10, true}, {{90.1f, 40.1f}, 10, true}, {{110, 50}, 10, false}, {{100, 40}, 10, false},
        {{109.9f, 70}, 10, false},   {{100, 50}, 10, true},      {{115, 50}, 20, true},  {{100, 50}, 0, false},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Gg25Rules::AtGoal(cases[i].piece, goal, cases[i].tolerance), cases[i].at) << "case " << i;
}

}  // namespace
}  // namespace kesh::gg25
