/*
 * Checks the rules of a puzzle in which tokens slide along links between nodes: picking a node
 * from a point, choosing a move, and applying it. The move tests share a five-node graph and vary
 * only which nodes start empty. A move found by MoveFrom is handed to Apply, which updates the
 * occupancy that the next MoveFrom reads.
 */
#include "game/minigames/board/gb28/Gb28Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gb28 {
namespace {

// A square of four nodes 0-1 / 2-3 with a tail 3-4; values 10, 20, 30, 40, 50.
std::vector<Gb28Rules::Node> Gb28Square(std::vector<bool> empty) {
    // Link order matters: node 3 lists 2 before 1, so a scan by index would give a different move.
    std::vector<Gb28Rules::Node> nodes{
        {10, {1, 2}, false}, {20, {0, 3}, false}, {30, {0, 3}, false}, {40, {2, 1, 4}, false}, {50, {3}, false}};
    // `empty` needs an entry for each of the five nodes, since it is indexed unchecked.
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i].empty = empty[i];
    return nodes;
}

TEST(Gb28RulesTest, NodeAtTakesTheFirstWithinReachOnBothAxes) {
    const std::vector<Gb28Point> points{{0, 0}, {50, 0}, {100, 100}};
    struct Case {
        const char* name;
        Gb28Point p;
        int node;
    };
    const Case cases[] = {
        {"on a node", {100, 100}, 2},
        {"59 off on both axes", {159, 41}, 2},
        {"60 off is out of reach", {160, 100}, -1},
        {"two in reach: the first listed", {30, 0}, 0},
        {"close on one axis only does not count", {100, 0}, 1},
        {"nowhere", {-200, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gb28Rules::NodeAt(points, c.p, 60), c.node);
    }
}

TEST(Gb28RulesTest, MoveFromTable) {
    struct Case {
        const char* name;
        std::vector<bool> empty;
        int from;
        Gb28Move move;
    };
    const Case cases[] = {
        {"two empty neighbours: the first link", {false, true, true, false, false}, 0, {0, 1}},
        {"the first link filled: the next", {false, false, true, false, false}, 0, {0, 2}},
        {"link order, not index order", {false, true, true, false, true}, 3, {3, 2}},
        {"no empty neighbour", {false, false, false, false, true}, 0, {}},
        {"no node", {true, true, true, true, true}, -1, {}},
        {"a node past the end", {true, true, true, true, true}, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gb28Rules(Gb28Square(c.empty), {}).MoveFrom(c.from), c.move);
    }
}

// Targets are 40 for token 0 and 20 for token 1; a value stays 0 until that token's first move.
TEST(Gb28RulesTest, TokensTakeTheValueOfTheirNodeAndZeroBefore) {
    // Two tokens on nodes 0 and 3; node 3's target is its own value, yet it must move to reach it.
    Gb28Rules rules(Gb28Square({false, true, true, false, true}), {40, 20});
    EXPECT_EQ(rules.Value(0), 0);
    EXPECT_EQ(rules.Value(1), 0);
    EXPECT_FALSE(rules.IsSolved());

    const Gb28Move first = rules.MoveFrom(3);
    ASSERT_EQ(first, (Gb28Move{3, 2}));
    ASSERT_TRUE(rules.Apply(0, first));
    EXPECT_TRUE(rules.Empty(3));
    EXPECT_FALSE(rules.Empty(2));
    EXPECT_EQ(rules.Value(0), 30);
    ASSERT_TRUE(rules.Apply(0, rules.MoveFrom(2)));  // 2 -> 3: node 0 is filled
    EXPECT_EQ(rules.Value(0), 40);
    EXPECT_FALSE(rules.IsSolved());
    // Node 0 links to 1 first, which is still empty, so token 1 lands on value 20.
    ASSERT_TRUE(rules.Apply(1, rules.MoveFrom(0)));
    EXPECT_EQ(rules.Value(1), 20);
    EXPECT_TRUE(rules.IsSolved());

    // Refused moves, an empty one or a token index past the two, return false and leave values
    // unchanged.
    EXPECT_FALSE(rules.Apply(1, {}));
    EXPECT_FALSE(rules.Apply(5, {0, 1}));
    EXPECT_EQ(rules.Value(1), 20);
}

}  // namespace
}  // namespace kesh::gb28
