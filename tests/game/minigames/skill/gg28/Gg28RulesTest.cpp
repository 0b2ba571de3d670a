/*
 * Checks the counter rules without a scene: clicks are folded one at a time through
 * Gg28Rules::Next, and Gg28Rules::Solved judges whole lists of counters.
 */
#include "game/minigames/skill/gg28/Gg28Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg28 {
namespace {

TEST(Gg28RulesTest, ClicksCountUpToTheLimitAndWrapToZero) {
    struct Case {
        int limit;
        int clicks;
        int shown;
    };
    const Case cases[] = {
        {4, 1, 1}, {4, 4, 4}, {4, 5, 0}, {4, 7, 2}, {1, 2, 0}, {0, 3, 0}, {12, 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", clicks " << c.clicks);
        int value = 0;
        // Each result feeds the next call. With limit 4, five clicks give 1, 2, 3, 4, 0, so a
        // counter has limit + 1 positions; limit 0 leaves just 0.
        for (int i = 0; i < c.clicks; ++i) value = Gg28Rules::Next(value, c.limit);
        EXPECT_EQ(value, c.shown);
    }
    // A value past the limit (content set it so) comes back to 0.
    EXPECT_EQ(Gg28Rules::Next(9, 4), 0);
}

TEST(Gg28RulesTest, SolvedOnlyWhenEveryCounterShowsItsTarget) {
    struct Case {
        const char* name;
        std::vector<Gg28Counter> counters;
        bool solved;
    };
    // An empty list is not solved, although no counter in it is wrong.
    const Case cases[] = {
        {"all on target", {{2, 4, 2}, {0, 4, 0}, {4, 4, 4}}, true},
        {"one off", {{2, 4, 2}, {1, 4, 0}, {4, 4, 4}}, false},
        {"at the start with zero targets", {{0, 4, 0}}, true},
        {"no counters", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gg28Rules::Solved(c.counters), c.solved);
    }
}

}  // namespace
}  // namespace kesh::gg28
