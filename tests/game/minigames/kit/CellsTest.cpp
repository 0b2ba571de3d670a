/*
 * Pins down the grid arithmetic: two cell types that hold the same row and column but take them in
 * opposite order, and the four and eight way directions built on them. Rows grow downwards, so up
 * is a row less. Mixing the two orders must fail to compile, and turns must wrap round in both
 * senses.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <unordered_set>

#include "game/minigames/kit/Cells.h"
#include "game/minigames/kit/Directions.h"

namespace kesh::kit {
namespace {

// Checked at compile time: an implicit conversion would let a swapped row and column pass
// unnoticed.
static_assert(!std::is_convertible_v<RowCol, ColRow> && !std::is_convertible_v<ColRow, RowCol>,
              "the two axis orders never convert by themselves");

TEST(CellsTest, ConversionsBetweenAxisOrders) {
    struct Case {
        RowCol rc;
        ColRow cr;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{2, 5}, {5, 2}},
        {{-1, 3}, {3, -1}},
        {RowCol::up, ColRow::up},
        {RowCol::down, ColRow::down},
        {RowCol::left, ColRow::left},
        {RowCol::right, ColRow::right},
        {RowCol::one, ColRow::one},
        {RowCol::zero, ColRow::zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.rc.row << " col " << c.rc.col);
        EXPECT_EQ(ToColRow(c.rc), c.cr);
        EXPECT_EQ(ToRowCol(c.cr), c.rc);
        // The fields agree by name although the constructor order differs: RowCol(2, 5) and
        // ColRow(5, 2) are both row 2, column 5.
        EXPECT_EQ(c.rc.row, c.cr.row);
        EXPECT_EQ(c.rc.col, c.cr.col);
    }
    // The constants follow Coord2: up is a row less, left a column less.
    EXPECT_EQ(RowCol::up, RowCol(-1, 0));
    EXPECT_EQ(RowCol::left, RowCol(0, -1));
    // The column comes first here, so the -1 in second place is the row.
    EXPECT_EQ(ColRow::up, ColRow(0, -1));
    EXPECT_EQ(ColRow::left, ColRow(-1, 0));
}

TEST(CellsTest, ArithmeticAndHashing) {
    EXPECT_EQ(RowCol(2, 3) + RowCol::right, RowCol(2, 4));
    EXPECT_EQ(RowCol(2, 3) - RowCol::one, RowCol(1, 2));
    EXPECT_EQ(-RowCol::up, RowCol::down);
    EXPECT_EQ(RowCol::left * 3, RowCol(0, -3));
    EXPECT_EQ(ColRow(2, 3) + ColRow::down, ColRow(2, 4));
    EXPECT_EQ(-ColRow::left, ColRow::right);
    EXPECT_LT(RowCol(0, 9), RowCol(1, 0));  // row first
    // Swapped and sign-changed pairs must stay distinct keys, so all four remain in the set.
    std::unordered_set<RowCol> seen{{1, 2}, {2, 1}, {-1, 2}, {1, -2}};
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen.count({2, 1}));
}

TEST(DirectionsTest, OffsetsTurnsAndOpposites) {
    struct Case {
        Dir4 d;
        RowCol offset;
        Dir4 opposite, clockwise, anticlockwise;
    };
    const Case cases[] = {
        {Dir4::Up, RowCol::up, Dir4::Down, Dir4::Right, Dir4::Left},
        {Dir4::Right, RowCol::right, Dir4::Left, Dir4::Down, Dir4::Up},
        {Dir4::Down, RowCol::down, Dir4::Up, Dir4::Left, Dir4::Right},
        {Dir4::Left, RowCol::left, Dir4::Right, Dir4::Up, Dir4::Down},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Offset(c.d), c.offset);
        EXPECT_EQ(Opposite(c.d), c.opposite);
        EXPECT_EQ(Turn(c.d, 1), c.clockwise);
        EXPECT_EQ(Turn(c.d, -1), c.anticlockwise);
        EXPECT_EQ(Turn(c.d, 4), c.d);
        // Seven steps back equal one step forward, as -7 + 8 = 1 on a circle of four.
        EXPECT_EQ(Turn(c.d, -7), c.clockwise);
        EXPECT_EQ(Offset(c.d) + Offset(Opposite(c.d)), RowCol::zero);
    }
    EXPECT_EQ(Offset(Dir8::UpRight), RowCol(-1, 1));
    EXPECT_EQ(Offset(Dir8::DownLeft), RowCol(1, -1));
    EXPECT_EQ(Opposite(Dir8::UpLeft), Dir8::DownRight);
    // Each step is an eighth of a turn: Left, UpLeft, Up, UpRight.
    EXPECT_EQ(Turn(Dir8::Left, 3), Dir8::UpRight);
    EXPECT_EQ(Turn(Dir8::Up, -1), Dir8::UpLeft);
    // Opposite offsets cancel out, diagonals included: (-1, 1) + (1, -1) = (0, 0).
    for (Dir8 d : AllDir8) EXPECT_EQ(Offset(d) + Offset(Opposite(d)), RowCol::zero);
    EXPECT_EQ(Step(RowCol(2, 2), Dir4::Left), RowCol(2, 1));
}

}  // namespace
}  // namespace kesh::kit
