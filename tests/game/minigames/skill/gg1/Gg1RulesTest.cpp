/*
 * Feeds press sequences straight to the rules, with no window open: each row starts from a fresh
 * Gg1Rules and compares the progress left at the end and the presses that returned Solved. A wrong
 * press drops the progress to 0, while a solve leaves it at the full count.
 */
#include "game/minigames/skill/gg1/Gg1Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg1 {
namespace {

using Press = Gg1Rules::Press;

TEST(Gg1RulesTest, PressesInOrderSolveAndAnyOtherStartsAgain) {
    struct Case {
        const char* name;
        int count;
        std::vector<int> pressed;
        int current;
        // The presses (1-based) that solved.
        std::vector<int> solvedAt;
    };
    const Case cases[] = {
        {"three in order", 3, {0, 1, 2}, 3, {3}},
        {"a wrong one in the middle, then the first again counts", 3, {0, 2, 0, 1}, 2, {}},
        {"a wrong press of the first pencil resets without counting", 3, {0, 1, 0, 0, 1}, 2, {}},
        {"after the solve the order starts again", 3, {0, 1, 2, 1, 0, 1, 2}, 3, {3, 7}},
        {"a place past the list is wrong", 2, {0, 2, 0, 1}, 2, {4}},
        {"a negative place is wrong", 2, {0, -1, 1}, 0, {}},
        {"no pencils never solve", 0, {0, -1}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg1Rules rules(c.count);
        std::vector<int> solved;
        // The index is 0-based and solvedAt 1-based: pressing 0, 1, 2, 1, 0, 1, 2 records 3 and 7,
        // with press 4 wrong.
        for (size_t i = 0; i < c.pressed.size(); ++i)
            if (rules.Pressed(c.pressed[i]) == Press::Solved) solved.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(rules.Current(), c.current);
        EXPECT_EQ(solved, c.solvedAt);
    }
}

}  // namespace
}  // namespace kesh::gg1
