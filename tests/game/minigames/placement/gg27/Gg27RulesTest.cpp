#include "game/minigames/placement/gg27/Gg27Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg27 {
namespace {

TEST(Gg27Rules, OrderSortsBottomFirstAndKeepsTiesInIndexOrder) {
    struct Case {
        std::vector<float> at;
        std::vector<int> order;
    };
    const std::vector<Case> cases{
        {{}, {}},
        {{5}, {0}},
        {{30, -10, 20, 0}, {1, 3, 2, 0}},
        {{7, 7, -1, 7}, {2, 0, 1, 3}},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Gg27Rules::Order(cases[i].at), cases[i].order) << "case " << i;
}

TEST(Gg27Rules, PackingStacksRealHeightsEdgeToEdgeFromTheBase) {
    // Object 0 is 100 tall (edges 50 below and above its centre), 1 is 160 tall and 2 is 80 tall
    // with its centre 10 above its middle (edges 30 below, 50 above).
    const std::vector<Gg27Item> items{{0, -50, 50}, {500, 420, 580}, {-900, -930, -850}};
    struct Case {
        const char* name;
        std::vector<int> order;
        std::vector<float> packed;
    };
    const std::vector<Case> cases{
        {"in index order", {0, 1, 2}, {-250, -120, -10}},
        // The tall object at the bottom raises the others by its own height.
        {"the tall one first", {1, 0, 2}, {-90, -220, -10}},
        // The uneven one's bottom edge sits on the base, not its centre.
        {"the uneven one first", {2, 0, 1}, {-170, -40, -270}},
        // An index out of range is skipped; an object missing from the order keeps its y.
        {"a bad index and a missing object", {7, 2, 0}, {-170, 500, -270}},
    };
    for (const Case& c : cases) EXPECT_EQ(Gg27Rules::Pack(-300, items, c.order), c.packed) << c.name;
}

TEST(Gg27Rules, InOrderWhenRankIHoldsObjectI) {
    EXPECT_TRUE(Gg27Rules::InOrder({}));
    EXPECT_TRUE(Gg27Rules::InOrder({0, 1, 2}));
    EXPECT_FALSE(Gg27Rules::InOrder({1, 0, 2}));
    EXPECT_FALSE(Gg27Rules::InOrder({1, 2}));
}

}  // namespace
}  // namespace kesh::gg27
