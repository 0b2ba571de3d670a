/*
 * Runs the grid searches over small maps drawn as text and compares whole cell lists, so the
 * visiting order is pinned as well as the result. Each map supplies its size and a test that says
 * whether a cell may be entered, and the searches see nothing else of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigames/kit/Search.h"

namespace kesh::kit {
namespace {

using Cells = std::vector<RowCol>;

// A map drawn as rows of characters; '#' is a wall.
struct SearchMap {
    std::vector<std::string> rows;

    GridSize Size() const { return {static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size())}; }
    // Indexes without a bounds check, so a search must reject cells outside the grid before it
    // calls the test.
    char At(RowCol c) const { return rows[static_cast<size_t>(c.row)][static_cast<size_t>(c.col)]; }
    // The returned test holds a pointer to this map, which must outlive it.
    CellTest Open() const {
        return [this](RowCol c) { return At(c) != '#'; };
    }
};

TEST(SearchTest, ShortestPathTable) {
    struct Case {
        const char* name;
        SearchMap map;
        RowCol start, goal;
        Cells path;
    };
    const Case cases[] = {
        {"open row", {{"...."}}, {0, 0}, {0, 3}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {"start is goal", {{"...", "..."}}, {1, 1}, {1, 1}, {{1, 1}}},
        // Of two equal paths the one that leaves to the right first wins (up, right, down, left).
        {"tie", {{"..", ".."}}, {0, 0}, {1, 1}, {{0, 0}, {0, 1}, {1, 1}}},
        {"tie upwards", {{"..", ".."}}, {1, 1}, {0, 0}, {{1, 1}, {0, 1}, {0, 0}}},
        {"around a wall", {{"...", ".#.", ".#."}}, {2, 0}, {2, 2}, {{2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"walled off", {{".#.", ".#.", ".#."}}, {0, 0}, {0, 2}, {}},
        {"goal is a wall", {{"..#"}}, {0, 0}, {0, 2}, {}},
        {"start is a wall", {{"#.."}}, {0, 0}, {0, 2}, {}},
        {"goal outside", {{"..."}}, {0, 0}, {1, 0}, {}},
        {"start outside", {{"..."}}, {0, -1}, {0, 2}, {}},
        {"no diagonal steps", {{".#", "#."}}, {0, 0}, {1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortestPath(c.map.Size(), c.start, c.goal, c.map.Open()), c.path);
        // A path includes its start, so even start equal to goal gives one cell, and an empty path
        // can only mean unreachable.
        EXPECT_EQ(Reachable(c.map.Size(), c.start, c.goal, c.map.Open()), !c.path.empty());
    }
}

TEST(SearchTest, FloodTable) {
    const SearchMap letters{{"aab", "abb", "aab"}};
    // The letter is captured by value because the parameter is gone by the time the returned test
    // runs; the map outlives it and is held by reference.
    auto same = [&](char region) { return [&letters, region](RowCol c) { return letters.At(c) == region; }; };
    struct Case {
        const char* name;
        RowCol start;
        char region;
        Cells visited;
    };
    const Case cases[] = {
        // Breadth first: each ring of cells before the next, neighbours up, right, down, left.
        {"left region", {0, 0}, 'a', {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}}},
        {"from its middle", {1, 0}, 'a', {{1, 0}, {0, 0}, {2, 0}, {0, 1}, {2, 1}}},
        {"right region", {1, 1}, 'b', {{1, 1}, {1, 2}, {0, 2}, {2, 2}}},
        {"start not in the region", {0, 0}, 'b', {}},
        {"start outside", {3, 0}, 'a', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Flood(letters.Size(), c.start, same(c.region)), c.visited);
    }
}

}  // namespace
}  // namespace kesh::kit
