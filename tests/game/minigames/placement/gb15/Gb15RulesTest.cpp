/*
 * Checks the gb15 rules by feeding bell ids straight to Add, which slides them through a window of
 * five and returns what each ring led to. The order 4, 2, 1, 3, 5 solves; anything else is a miss,
 * and some misses also ask for the tip.
 */
#include "game/minigames/placement/gb15/Gb15Rules.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace kesh::gb15 {
namespace {

using Ring = Gb15Rules::Ring;

TEST(Gb15RulesTest, TheWindowOfTheLastFiveSolvesOnTheKey) {
    struct Case {
        const char* name;
        std::vector<int> rung;
        std::array<int, 5> values;
        Ring last;
    };
    const Case cases[] = {
        {"one bell", {3}, {0, 0, 0, 0, 3}, Ring::Miss},
        {"the key at once", {4, 2, 1, 3, 5}, {4, 2, 1, 3, 5}, Ring::Solved},
        {"a bell before the key drops out", {5, 4, 2, 1, 3, 5}, {4, 2, 1, 3, 5}, Ring::Solved},
        {"the key's first four then a wrong bell", {4, 2, 1, 3, 4}, {4, 2, 1, 3, 4}, Ring::Miss},
        {"the key in reverse", {5, 3, 1, 2, 4}, {5, 3, 1, 2, 4}, Ring::Miss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb15Rules rules;
        Ring last = Ring::Miss;
        // Only the result of the final ring is kept; with six bells the first 5 has left the
        // window by then.
        for (int id : c.rung) last = rules.Add(id);
        EXPECT_EQ(rules.Values(), c.values);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(rules.IsSolved(), c.last == Ring::Solved);
    }
}

TEST(Gb15RulesTest, TheTipComesOnlyAfterTheBellPropOnEveryFifthMiss) {
    Gb15Rules rules;
    // Twelve misses pass the fifth and the tenth, so the prop alone holds the tip back.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(rules.Add(1), Ring::Miss) << "never before the prop, miss " << i + 1;

    rules.BellUsed();
    EXPECT_EQ(rules.Misses(), 0) << "the count starts at the prop";
    std::vector<Ring> seen;
    // Ten misses cover two rounds: the tip comes on the fifth and tenth, with the count starting
    // over in between.
    for (int i = 0; i < 10; ++i) seen.push_back(rules.Add(1));
    const std::vector<Ring> expected{Ring::Miss, Ring::Miss, Ring::Miss, Ring::Miss, Ring::MissShowTip,
                                     Ring::Miss, Ring::Miss, Ring::Miss, Ring::Miss, Ring::MissShowTip};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace kesh::gb15
