#include <gtest/gtest.h>

#include <stdexcept>

#include "game/minigames/kit/Grid.h"

namespace kesh::kit {
namespace {

TEST(GridTest, FillsRowByRowFromTopLeft) {
    auto g = Grid<int>::FromRows(2, 3, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(g.at(RowCol(0, 0)), 1);
    EXPECT_EQ(g.at(RowCol(0, 2)), 3);
    EXPECT_EQ(g.at(RowCol(1, 0)), 4);
    EXPECT_EQ(g.at(RowCol(1, 2)), 6);
    EXPECT_EQ(g.Cells(), (std::vector<RowCol>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(g.CellOf(4), RowCol(1, 1));
    EXPECT_EQ(g.IndexOf(RowCol(1, 1)), 4);

    // Short lists leave the rest at T{}, long ones are cut at the last cell.
    EXPECT_EQ(Grid<int>::FromRows(2, 2, {7, 8, 9}).Values(), (std::vector<int>{7, 8, 9, 0}));
    EXPECT_EQ(Grid<int>::FromRows(1, 2, {7, 8, 9}).Values(), (std::vector<int>{7, 8}));
    // A size that is not positive gives an empty grid.
    EXPECT_EQ(Grid<int>(0, 5).Size(), (GridSize{0, 0}));
    EXPECT_EQ(Grid<int>(-2, 5).Cells().size(), 0u);
}

TEST(GridTest, BothOrdersAddressOneCell) {
    Grid<char> g(3, 4, '.');
    g.at(ColRow(3, 1)) = 'x';  // column 3 of row 1
    EXPECT_EQ(g.at(RowCol(1, 3)), 'x');
    EXPECT_EQ(g.Values(), (std::vector<char>{'.', '.', '.', '.', '.', '.', '.', 'x', '.', '.', '.', '.'}));

    struct Case {
        RowCol cell;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},   {{2, 3}, true},   {{3, 0}, false},
        {{-1, 0}, false}, {{0, -1}, false}, {{0, 4}, false},  // its row-major index 4 is a cell of the grid: each axis is checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.cell.row << " col " << c.cell.col);
        EXPECT_EQ(g.Contains(c.cell), c.inside);
        EXPECT_EQ(g.Contains(ToColRow(c.cell)), c.inside);
        if (!c.inside) {
            EXPECT_THROW(g.at(c.cell), std::out_of_range);
            EXPECT_THROW(g.at(ToColRow(c.cell)), std::out_of_range);
        }
    }
    EXPECT_THROW(g.CellOf(12), std::out_of_range);
}

TEST(GridTest, BoolCellsAreReferences) {
    Grid<bool> lit(2, 2);
    bool& cell = lit.at(RowCol(1, 0));
    cell = true;
    EXPECT_TRUE(lit.at(ColRow(0, 1)));
    EXPECT_EQ(lit, Grid<bool>::FromRows(2, 2, {false, false, true, false}));
}

}  // namespace
}  // namespace kesh::kit
