/*
 * Checks how the gb14 rules turn each flower's open or closed state into an entry: 1 when the
 * state is the correct one, 0 when it isn't. The puzzle is solved while all seven entries are 1.
 * Flowers start closed, so 4 and 5 begin at 1.
 */
#include "game/minigames/placement/gb14/Gb14Rules.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace kesh::gb14 {
namespace {

// The template's flowers: 4 and 5 should stay closed, the others end open.
constexpr std::array<int, 7> gb14Correct{1, 1, 1, 0, 0, 1, 1};

TEST(Gb14RulesTest, EntriesFollowEachFlowersEndStateAndSolveOnlyWhenAllAreRight) {
    struct Step {
        int id;
        bool opened;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::array<int, 7> entries;
        bool solved;
    };
    // Each case starts from fresh rules, so its steps list everything from the start. Five
    // openings solve it, since 4 and 5 are right untouched; closing flower 2 afterwards undoes the
    // solution.
    const Case cases[] = {
        {"the start", {}, {0, 0, 0, 1, 1, 0, 0}, false},
        {"a flower that should stay closed opened: 0", {{4, true}}, {0, 0, 0, 0, 1, 0, 0}, false},
        {"and closed again: 1", {{4, true}, {4, false}}, {0, 0, 0, 1, 1, 0, 0}, false},
        {"six of seven", {{1, true}, {2, true}, {3, true}, {6, true}}, {1, 1, 1, 1, 1, 1, 0}, false},
        {"all seven", {{1, true}, {2, true}, {3, true}, {6, true}, {7, true}}, {1, 1, 1, 1, 1, 1, 1}, true},
        {"solved then one closed again", {{1, true}, {2, true}, {3, true}, {6, true}, {7, true}, {2, false}}, {1, 0, 1, 1, 1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb14Rules rules;
        // Ids count from 1 and the array from 0, hence the minus one.
        for (const Step& s : c.steps) EXPECT_TRUE(rules.Record(s.id, s.opened, gb14Correct[static_cast<size_t>(s.id - 1)]));
        EXPECT_EQ(rules.Entries(), c.entries);
        EXPECT_EQ(rules.IsSolved(), c.solved);
    }
}

TEST(Gb14RulesTest, IdsOutsideOneToSevenChangeNothing) {
    Gb14Rules rules;
    // Record returns false for a refused id, and reading an entry outside the range gives 0.
    for (int id : {0, 8, -1}) EXPECT_FALSE(rules.Record(id, true, 1)) << id;
    EXPECT_EQ(rules.Entries(), (std::array<int, 7>{0, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(rules.Entry(0), 0);
}

}  // namespace
}  // namespace kesh::gb14
