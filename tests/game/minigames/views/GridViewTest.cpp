/*
 * Checks how a grid view maps between points and cells. CellAt and ColRowAt take screen points and
 * give nothing in a gap or outside the grid, whereas ColRowOfLocal takes a local point and always
 * names a cell by dividing by the pitch, even off the grid. PositionOf and LocalPositionOf go the
 * other way, from a cell to its centre. All are measured in the area rectangle, which a test can
 * swap for another one.
 */
#include "game/minigames/views/GridView.h"

#include <optional>

#include "tests/game/minigames/views/ViewsFixture.h"

namespace kesh::test {
namespace {

using kit::ColRow;
using kit::RowCol;
using mgview::GridView;

class GridViewTest : public ViewsTest {
protected:
    // Three columns and two rows of 100 x 100 cells, 10 apart, over a 320 x 210 rectangle at the
    // canvas centre: columns span x [-160, -60), [-50, 50), [60, 160); rows y (5, 105], (-105, -5].
    GridView* MakeGrid() {
        auto* grid = Box("Grid", {0, 0}, {320, 210}, nullptr, false)->gameObject()->AddComponent<GridView>();
        grid->rows = 2;
        grid->cols = 3;
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        return grid;
    }
};

TEST_F(GridViewTest, CellAtTable) {
    GridView* grid = MakeGrid();
    struct Case {
        const char* name;
        Vector2 at;
        std::optional<RowCol> cell;
    };
    // The offset from the left edge, -160, decides the column: x -60.5 is 99.5 in and still in the
    // first cell, -55 is 105 in and falls in the gap from 100 to 110, and -49.5 is 110.5 in and
    // starts the second column.
    const Case cases[] = {
        {"top left centre", {-110, 55}, RowCol{0, 0}},
        {"top left corner", {-159.5f, 104.5f}, RowCol{0, 0}},
        {"last column, last row", {155, -100}, RowCol{1, 2}},
        {"right edge of the first column", {-60.5f, 50}, RowCol{0, 0}},
        {"column gap", {-55, 50}, std::nullopt},
        {"start of the second column", {-49.5f, 50}, RowCol{0, 1}},
        {"row gap", {0, 0}, std::nullopt},
        {"second row", {0, -50}, RowCol{1, 1}},
        {"left of the grid", {-161, 50}, std::nullopt},
        {"right of the grid", {161, 50}, std::nullopt},
        {"above the grid", {0, 106}, std::nullopt},
        {"below the grid", {0, -106}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grid->CellAt(ScreenAt(c.at)), c.cell);
        // Same lookup with the column first; it must find and miss exactly where CellAt does.
        auto colRow = grid->ColRowAt(ScreenAt(c.at));
        EXPECT_EQ(colRow.has_value(), c.cell.has_value());
        if (c.cell) {
            EXPECT_EQ(*colRow, kit::ToColRow(*c.cell));
        }
    }
}

TEST_F(GridViewTest, PositionsAreCellCentresInBothOrders) {
    GridView* grid = MakeGrid();
    struct Case {
        RowCol cell;
        Vector2 centre;
    };
    // Centre of {1, 1}: x is -160 + 110 + 50 = 0 and y is 105 - 110 - 50 = -55, as rows count
    // downwards while y grows upwards.
    const Case cases[] = {{{0, 0}, {-110, 55}}, {{0, 2}, {110, 55}}, {{1, 1}, {0, -55}}};
    for (const Case& c : cases) {
        Vector2 expected = ScreenAt(c.centre);
        Vector3 at = grid->PositionOf(c.cell);
        EXPECT_NEAR(at.x, expected.x, 1e-3);
        EXPECT_NEAR(at.y, expected.y, 1e-3);
        EXPECT_EQ(grid->PositionOf(kit::ToColRow(c.cell)), at);
        // The centre's x and y serve directly as a screen point, since the positions above match
        // screen coordinates on this canvas.
        EXPECT_EQ(grid->CellAt({at.x, at.y}), c.cell);
    }
    // The area can be another rectangle than the view's own.
    RectTransform* board = Box("Board", {300, 0}, {320, 210}, nullptr, false);
    grid->area = Ptr<RectTransform>(board);
    EXPECT_EQ(grid->CellAt(ScreenAt({300 - 110, 55})), (RowCol{0, 0}));
    // The old spot of the first cell now lies left of the board, whose left edge is at 300 - 160 =
    // 140.
    EXPECT_EQ(grid->CellAt(ScreenAt({-110, 55})), std::nullopt);
}

TEST_F(GridViewTest, LocalPointsFallInTheCellOfTheirPitch) {
    GridView* grid = MakeGrid();
    struct Case {
        const char* name;
        Vector2 local;
        ColRow cell;
    };
    // The 110 pitch starts at the top left corner (-160, 105); a gap belongs to the cell before it.
    const Case cases[] = {
        {"top left centre", {-110, 55}, {0, 0}},
        {"column gap", {-55, 50}, {0, 0}},
        {"start of the second column", {-50, 50}, {1, 0}},
        {"row gap", {0, 0}, {1, 0}},
        {"start of the second row", {0, -5}, {1, 1}},
        {"last cell", {155, -100}, {2, 1}},
        {"just above and left of the grid", {-161, 106}, {-1, -1}},
        {"far below and right", {280, -230}, {4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The division rounds down and is not clamped: x -161 is 1 left of the edge and gives
        // column -1, not 0, and x 280 is 440 in and gives column 4 of a grid with three. Callers
        // must check the range themselves.
        EXPECT_EQ(grid->ColRowOfLocal(c.local), c.cell);
        Vector2 local = grid->LocalPointOf(Vector3(ScreenAt(c.local).x, ScreenAt(c.local).y, 0));
        EXPECT_NEAR(local.x, c.local.x, 1e-3);
        EXPECT_NEAR(local.y, c.local.y, 1e-3);
    }
    // In another area the points are that area's; a cell's centre falls back in its cell.
    RectTransform* board = Box("Board", {300, 0}, {320, 210}, nullptr, false);
    grid->area = Ptr<RectTransform>(board);
    // The board is 300 to the right, so the point at 190 on the canvas is again -110 in local
    // terms.
    Vector2 local = grid->LocalPointOf(Vector3(ScreenAt({300 - 110, 55}).x, ScreenAt({300 - 110, 55}).y, 0));
    EXPECT_NEAR(local.x, -110, 1e-3);
    EXPECT_NEAR(local.y, 55, 1e-3);
    for (ColRow cell : {ColRow{0, 0}, ColRow{2, 1}, ColRow{1, 0}})
        EXPECT_EQ(grid->ColRowOfLocal(grid->LocalPositionOf(cell)), cell);
}

}  // namespace
}  // namespace kesh::test
