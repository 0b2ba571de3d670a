#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/minigames/placement/gb12/Gb12Rules.h"

namespace kesh::gb12 {
namespace {

TEST(Gb12RulesTest, OnlyTheLinesKeepTheirKind) {
    struct Case {
        kit::ColRow cell;
        bool keeps;
    };
    const Case cases[] = {
        {{3, 0}, true},   {{0, 7}, true},    {{11, 14}, true}, {{14, 11}, true},  // on a line
        {{0, 0}, false},  {{4, 5}, false},   {{14, 14}, false},
        {{12, 0}, false}, {{15, 2}, false},  // columns past 11 are no lines
        {{12, 3}, true},  {{15, 7}, true},   // but keep their kind on a line's row
        {{-1, 5}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(KeepsKind(c.cell), c.keeps) << c.cell.col << ", " << c.cell.row;
    // 15 x 15: 81 cells on the lines, the other 144 walls.
    std::vector<kit::ColRow> walls = Walls(15, 15);
    EXPECT_EQ(walls.size(), 144u);
    EXPECT_EQ(std::count(walls.begin(), walls.end(), kit::ColRow(7, 7)), 0);
}

TEST(Gb12RulesTest, ThePathAndItsCover) {
    std::vector<kit::ColRow> path = PathCells();
    ASSERT_EQ(path.size(), 30u);
    EXPECT_EQ(std::set<kit::ColRow>(path.begin(), path.end()).size(), 30u);
    for (kit::ColRow c : path) EXPECT_TRUE(KeepsKind(c)) << c.col << ", " << c.row;
    EXPECT_EQ(path.front(), kit::ColRow(3, 0));
    EXPECT_EQ(path[8], kit::ColRow(4, 7));
    EXPECT_EQ(path.back(), kit::ColRow(11, 6));

    // Singles on every path cell but one, then that one: covered only with all 30.
    kit::PlacementBoard board(15, 15);
    for (size_t i = 0; i + 1 < path.size(); ++i) board.Drop(board.AddPiece({{0, 0}}), path[i]);
    EXPECT_FALSE(IslandByPos(board));
    // A piece on a free cell off the path does not count.
    board.Drop(board.AddPiece({{0, 0}}), {3, 11});
    EXPECT_FALSE(IslandByPos(board));
    board.Drop(board.AddPiece({{0, 0}}), path.back());
    EXPECT_TRUE(IslandByPos(board));
}

}  // namespace
}  // namespace kesh::gb12
