#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "game/minigames/kit/SeededRandom.h"

namespace kesh::kit {
namespace {

std::vector<int> Draws(SeededRandom& random, int count, int lo, int hi) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random.Range(lo, hi));
    return out;
}

// The expected numbers are the generator's published outputs and their mapping worked out by hand
// (a draw below the last whole multiple of the span, modulo the span), so a change of generator or
// mapping shows here.
TEST(SeededRandomTest, SameSeedSameDraws) {
    SeededRandom byDefault;
    EXPECT_EQ(byDefault.Next(), 3499211612u);
    SeededRandom one(1);
    EXPECT_EQ(one.Next(), 1791095845u);
    EXPECT_EQ(one.Next(), 4282876139u);

    struct Case {
        uint32_t seed;
        int lo, hi;
        std::vector<int> draws;
    };
    const Case cases[] = {
        {42, 0, 10, {2, 7, 6, 4, 6, 5, 0, 4}},
        {7, -3, 4, {2, 3, 3, -2, -2, 1, 3, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        SeededRandom a(c.seed), b(c.seed);
        EXPECT_EQ(Draws(a, 8, c.lo, c.hi), c.draws);
        EXPECT_EQ(Draws(b, 8, c.lo, c.hi), c.draws);
    }
    SeededRandom again(42);
    Draws(again, 3, 0, 10);
    again.Seed(42);
    EXPECT_EQ(Draws(again, 8, 0, 10), cases[0].draws);
}

TEST(SeededRandomTest, RangeIsHalfOpen) {
    SeededRandom random(9);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(5, 6), 5);
    EXPECT_EQ(random.Range(3, 3), 3);  // empty range
    EXPECT_EQ(random.Range(4, 1), 4);
    std::set<int> seen;
    for (int i = 0; i < 100000; ++i) {
        int v = random.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
    for (int i = 0; i < 1000; ++i) ASSERT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);  // the widest span
}

TEST(SeededRandomTest, ShuffleIsASeededPermutation) {
    std::vector<int> values{0, 1, 2, 3, 4, 5};
    SeededRandom random(2024);
    random.Shuffle(values);
    EXPECT_EQ(values, (std::vector<int>{3, 1, 5, 4, 0, 2}));
    std::vector<int> empty;
    random.Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace kesh::kit
