/*
 * Exercises a grid board that pieces are dropped onto, along with the free functions and the pager
 * that go with it. Board tests add a piece first, because the index AddPiece returns is what Drop,
 * Remove, AnchorOf and CellsOf take, and then read the outcome back from the piece and, through
 * Holder, from the cells. Cells are written column first with rows counting downwards, while local
 * points have y growing upwards, so a sign flips wherever the two meet. Paging, reach and the tray
 * verdict are judged on plain values without a board.
 */
#include <gtest/gtest.h>

#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::kit {
namespace {

// A 4 x 3 board with a wall at column 2, row 1:
//   . . . .
//   . . # .
//   . . . .
PlacementBoard PlacementKitBoard() {
    using K = CellKind;
    // Kinds are dealt row by row across four columns, so the seventh entry, index 6, lands at
    // column 6 % 4 = 2 and row 6 / 4 = 1. The list ends there, and the drops on row 2 in the tests
    // below rely on the cells it leaves out being free.
    return PlacementBoard(4, 3, {K::White, K::White, K::White, K::White, K::White, K::White, K::Black});
}

// Offsets are column, row from the anchor, so a bar dropped at (1, 2) fills (1, 2) and (2, 2).
const Footprint kPlacementKitBar{{0, 0}, {1, 0}};          // two cells across
const Footprint kPlacementKitHook{{1, 0}, {1, 1}};         // lacks its anchor cell
const Footprint kPlacementKitSquare{{0, 0}, {1, 0}, {0, 1}, {1, 1}};

TEST(PlacementBoardTest, KindsFollowCreationOrder) {
    // The board is two wide, so the second kind belongs to column 1, row 0 and the third to column
    // 0, row 1. Swapped axes would exchange black and white here.
    PlacementBoard small(2, 2, {CellKind::White, CellKind::Black, CellKind::White, CellKind::White});
    EXPECT_EQ(small.Kind(ColRow(1, 0)), CellKind::Black);
    EXPECT_EQ(small.Kind(ColRow(0, 1)), CellKind::White);
    EXPECT_EQ(small.Kind(ColRow(2, 0)), CellKind::Black);  // off the board reads as a wall
    EXPECT_FALSE(small.Admits(ColRow(1, 0)));
    EXPECT_TRUE(small.Admits(ColRow(1, 1)));
    // With no columns even (0, 0) is off the board, whatever the row count says.
    PlacementBoard empty(0, 3);
    EXPECT_FALSE(empty.OnBoard(ColRow(0, 0)));
}

// The anchor is judged as well as the footprint. The hook at (-1, 0) would fill only (0, 0) and
// (0, 1), both free, yet it is refused because its anchor is off the board.
TEST(PlacementBoardTest, DropsAreJudgedOnEveryCell) {
    struct Case {
        const char* name;
        Footprint footprint;
        ColRow anchor;
        DropResult result;
    };
    const Case cases[] = {
        {"fits", kPlacementKitBar, {0, 0}, DropResult::Placed},
        {"one column past the right edge", kPlacementKitBar, {3, 0}, DropResult::OffBoard},
        {"above the top", kPlacementKitBar, {0, -1}, DropResult::OffBoard},
        {"one cell of four on the wall", kPlacementKitSquare, {1, 0}, DropResult::Blocked},
        {"square beside the wall", kPlacementKitSquare, {0, 1}, DropResult::Placed},
        {"anchor off the board, footprint on it", kPlacementKitHook, {-1, 0}, DropResult::OffBoard},
        {"anchor on the wall, footprint beside it", kPlacementKitHook, {2, 1}, DropResult::Blocked},
        {"anchor free, footprint on the wall", kPlacementKitHook, {1, 0}, DropResult::Blocked},
    };
    for (const Case& c : cases) {
        // A fresh board for each case keeps a piece placed by one row from blocking the next.
        PlacementBoard board = PlacementKitBoard();
        int piece = board.AddPiece(c.footprint);
        EXPECT_EQ(board.Drop(piece, c.anchor), c.result) << c.name;
        if (c.result == DropResult::Placed) {
            EXPECT_EQ(board.AnchorOf(piece), c.anchor) << c.name;
            EXPECT_EQ(board.CellsOf(piece).size(), c.footprint.size()) << c.name;
        } else {
            EXPECT_FALSE(board.AnchorOf(piece).has_value()) << c.name;
            EXPECT_TRUE(board.CellsOf(piece).empty()) << c.name;
        }
    }
}

// Drop has to judge the whole move before it changes anything. If it lifted the piece first and
// then refused, a would lose (0, 0) and (1, 0), which the last checks still expect it to hold.
TEST(PlacementBoardTest, RefusedDropLeavesThePieceWhereItStood) {
    PlacementBoard board = PlacementKitBoard();
    int a = board.AddPiece(kPlacementKitBar);
    int b = board.AddPiece(kPlacementKitBar);
    ASSERT_EQ(board.Drop(a, ColRow(0, 0)), DropResult::Placed);
    ASSERT_EQ(board.Drop(b, ColRow(0, 2)), DropResult::Placed);
    EXPECT_EQ(board.Drop(a, ColRow(3, 0)), DropResult::OffBoard);
    EXPECT_EQ(board.Drop(a, ColRow(1, 2)), DropResult::Blocked);  // onto b's second cell
    EXPECT_EQ(board.AnchorOf(a), ColRow(0, 0));
    EXPECT_EQ(board.CellsOf(a), (std::vector<ColRow>{{0, 0}, {1, 0}}));
    EXPECT_EQ(board.Holder(ColRow(1, 2)), b);
}

TEST(PlacementBoardTest, DropOverItsOwnCellsMovesIn) {
    PlacementBoard board = PlacementKitBoard();
    int piece = board.AddPiece(kPlacementKitBar);
    ASSERT_EQ(board.Drop(piece, ColRow(0, 0)), DropResult::Placed);
    // The bar moves from (0, 0), (1, 0) to (1, 0), (2, 0). The shared cell (1, 0) is held by the
    // bar itself and must not count as blocked, and (0, 0) has to be free afterwards.
    EXPECT_EQ(board.Drop(piece, ColRow(1, 0)), DropResult::Placed);
    EXPECT_EQ(board.Holder(ColRow(0, 0)), -1);
    EXPECT_EQ(board.Holder(ColRow(1, 0)), piece);
    EXPECT_EQ(board.Holder(ColRow(2, 0)), piece);
    EXPECT_EQ(board.Drop(piece, ColRow(1, 0)), DropResult::Placed);  // the same cells again
    EXPECT_EQ(board.CellsOf(piece).size(), 2u);
}

TEST(PlacementBoardTest, PieceFreesOnlyItsOwnCells) {
    // A piece whose footprint lacks its anchor stands with its anchor on another piece's cell;
    // sending it back must leave the other piece whole.
    PlacementBoard board(4, 3);
    int bar = board.AddPiece(kPlacementKitBar);
    int hook = board.AddPiece(Footprint{{1, 0}});
    ASSERT_EQ(board.Drop(bar, ColRow(0, 1)), DropResult::Placed);
    EXPECT_EQ(board.Drop(hook, ColRow(0, 1)), DropResult::Blocked);  // its anchor on the bar
    ASSERT_EQ(board.Drop(hook, ColRow(2, 1)), DropResult::Placed);
    EXPECT_EQ(board.Holder(ColRow(2, 1)), -1);  // the anchor stays unmarked
    EXPECT_EQ(board.Drop(bar, ColRow(1, 1)), DropResult::Placed);  // the bar may now cover it
    // The hook anchored at (2, 1) fills only (3, 1). By now the bar holds (1, 1) and (2, 1), so
    // clearing the hook's anchor cell as well would punch a hole in the bar.
    board.Remove(hook);
    EXPECT_EQ(board.Holder(ColRow(1, 1)), bar);
    EXPECT_EQ(board.Holder(ColRow(2, 1)), bar);
    EXPECT_EQ(board.AnchorOf(bar), ColRow(1, 1));
    EXPECT_FALSE(board.AnchorOf(hook).has_value());

    // With the anchor marked it is held like a footprint cell and freed with it.
    int marked = board.AddPiece(Footprint{{0, 1}});
    // The third argument marks the anchor cell too, so this piece holds (0, 0) besides its one
    // footprint cell (0, 1).
    ASSERT_EQ(board.Drop(marked, ColRow(0, 0), true), DropResult::Placed);
    EXPECT_EQ(board.Holder(ColRow(0, 0)), marked);
    EXPECT_EQ(board.Holder(ColRow(0, 1)), marked);
    board.Remove(marked);
    EXPECT_EQ(board.Holder(ColRow(0, 0)), -1);
}

TEST(PlacementBoardTest, RotationTurnsClockwiseAndFourTurnsAreTheIdentity) {
    const Footprint ell{{0, 0}, {1, 0}, {0, 1}};
    // With rows counting downwards a clockwise quarter turn takes (col, row) to (-row, col): (1,
    // 0) becomes (0, 1) and (0, 1) becomes (-1, 0). Negative turns go the other way, and whole
    // rounds drop out.
    EXPECT_EQ(RotateFootprint(ell, 1), (Footprint{{0, 0}, {0, 1}, {-1, 0}}));
    EXPECT_EQ(RotateFootprint(ell, 4), ell);
    EXPECT_EQ(RotateFootprint(RotateFootprint(ell, 1), -1), ell);
    EXPECT_EQ(RotateFootprint(ell, 2), RotateFootprint(ell, -2));
    Footprint turned = ell;
    for (int i = 0; i < 4; ++i) turned = RotateFootprint(turned, 1);
    EXPECT_EQ(turned, ell);

    // Turning a standing piece takes it off the board.
    PlacementBoard board(3, 3);
    int piece = board.AddPiece(ell);
    ASSERT_EQ(board.Drop(piece, ColRow(0, 0)), DropResult::Placed);
    board.SetFootprint(piece, RotateFootprint(ell, 1));
    EXPECT_FALSE(board.AnchorOf(piece).has_value());
    EXPECT_EQ(board.Holder(ColRow(0, 0)), -1);
}

// Raw means the result is not clamped to a board, so 60 / 12 gives column 5 whatever the board's
// width. A gap counts towards the cell before it, as 11.9 is still cell 0. Flooring matters just
// outside the edge: -0.5 / 12 must give -1, where truncation would give 0 and pick a real cell.
TEST(PlacementBoardTest, CellOfLocalPointIsRawAndFloored) {
    struct Case {
        float x, y;
        ColRow cell;
    };
    // Cells of 10 with gaps of 2: a step of 12; y is negative below the top edge.
    const Case cases[] = {
        {1, -1, {0, 0}}, {11.9f, -11.9f, {0, 0}}, {12, -12, {1, 1}},
        {-0.5f, -1, {-1, 0}}, {1, 0.5f, {0, -1}}, {60, -30, {5, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(CellOfLocalPoint(c.x, c.y, 10, 10, 2, 2), c.cell) << c.x << "," << c.y;
    // A cell size of zero leaves no usable step, so both axes answer -1, although the other size
    // is valid.
    EXPECT_EQ(CellOfLocalPoint(1, -1, 0, 10, 0, 0), ColRow(-1, -1));
}

TEST(PlacementBoardTest, DirectionLockSidesAndHold) {
    // The bar under the wall's row: the wall is above its right cell.
    PlacementBoard board = PlacementKitBoard();
    int bar = board.AddPiece(kPlacementKitBar);
    EXPECT_EQ(board.FreeSidesOf(bar), (FreeSides{}));  // off the board: all free
    ASSERT_EQ(board.Drop(bar, ColRow(1, 2)), DropResult::Placed);
    // The bar stands on (1, 2) and (2, 2). One obstructed cell closes the whole side: (1, 1) is
    // free, but the wall at (2, 1) is enough to close up.
    FreeSides sides = board.FreeSidesOf(bar);
    EXPECT_EQ(sides, (FreeSides{true, true, false, false}));  // left, right, up (wall), down (edge)
    ASSERT_EQ(board.Drop(bar, ColRow(0, 0)), DropResult::Placed);
    EXPECT_EQ(board.FreeSidesOf(bar), (FreeSides{false, true, false, true}));

    // A piece with a wall above cannot be drawn above its anchor point.
    struct Case {
        FreeSides sides;
        float x, y, heldX, heldY;
    };
    const Case cases[] = {
        {{true, true, false, true}, 5, 9, 5, 0},
        {{true, true, false, true}, 5, -9, 5, -9},
        {{false, true, true, true}, -3, 2, 0, 2},
        {{true, false, true, false}, 4, -4, 0, 0},
        {{}, -4, 4, -4, 4},
    };
    for (const Case& c : cases) {
        float x = c.x, y = c.y;
        // x and y are changed in place. Movement past the held point (0, 0) towards a closed side
        // is cut back to it on that axis alone, so with up closed (5, 9) becomes (5, 0), while (5,
        // -9) passes unchanged.
        HoldOnFreeSides(c.sides, 0, 0, x, y);
        EXPECT_EQ(x, c.heldX);
        EXPECT_EQ(y, c.heldY);
    }
    // The bar is anchored at (0, 0) again. One column away is near, a diagonal is not.
    EXPECT_TRUE(board.NearAnchor(bar, ColRow(1, 0)));
    EXPECT_FALSE(board.NearAnchor(bar, ColRow(1, 1)));
}

// A one-step piece's sides come from its steps: a step left (column - 1) is the left side, a step
// up (row - 1) the upper side, which holds back a finger above the centre (larger y).
TEST(PlacementBoardTest, SidesOpenToTakesEachSideFromItsStep) {
    const ColRow steps[] = {ColRow::left, ColRow::right, ColRow::up, ColRow::down};
    for (ColRow blocked : steps) {
        FreeSides sides = SidesOpenTo([&](ColRow step) { return step != blocked; });
        // The row is negated because up is row - 1 but larger y. For the blocked step up this
        // gives y = 1, which must be held at 0; the opposite point further down must come through
        // untouched.
        float x = static_cast<float>(blocked.col), y = static_cast<float>(-blocked.row);
        HoldOnFreeSides(sides, 0, 0, x, y);
        EXPECT_EQ(x, 0.f) << blocked.col << "," << blocked.row;
        EXPECT_EQ(y, 0.f) << blocked.col << "," << blocked.row;
        float ox = static_cast<float>(-blocked.col), oy = static_cast<float>(blocked.row);
        HoldOnFreeSides(sides, 0, 0, ox, oy);
        EXPECT_EQ(ox, static_cast<float>(-blocked.col));
        EXPECT_EQ(oy, static_cast<float>(blocked.row));
    }
    // The same cell counts as within one step. A diagonal does not, as it takes two.
    EXPECT_TRUE(WithinOneStep({2, 3}, {2, 3}));
    EXPECT_TRUE(WithinOneStep({2, 3}, {1, 3}));
    EXPECT_FALSE(WithinOneStep({2, 3}, {1, 2}));
    EXPECT_FALSE(WithinOneStep({2, 3}, {2, 5}));
}

// Last and Next return whether the index moved, and at an end they leave it alone. An empty tray
// shows neither button.
TEST(PlacementBoardTest, TrayPagerHidesItsButtonsAtTheEnds) {
    TrayPager pager{0, 3};
    EXPECT_FALSE(pager.ShowsLast());
    EXPECT_TRUE(pager.ShowsNext());
    EXPECT_FALSE(pager.Last());
    EXPECT_TRUE(pager.Next());
    EXPECT_TRUE(pager.ShowsLast() && pager.ShowsNext());
    EXPECT_TRUE(pager.Next());
    EXPECT_EQ(pager.index, 2);
    EXPECT_FALSE(pager.ShowsNext());
    EXPECT_FALSE(pager.Next());
    EXPECT_EQ(pager.index, 2);
    TrayPager empty{0, 0};
    EXPECT_FALSE(empty.ShowsLast() || empty.ShowsNext());
}

TEST(PlacementBoardTest, TrayPagerWithTwoInViewAndPastItsEnd) {
    // Two side by side: with three pieces the next button hides at index 1.
    TrayPager pair{0, 3, 2};
    EXPECT_TRUE(pair.ShowsNext());
    EXPECT_TRUE(pair.Next());
    EXPECT_FALSE(pair.ShowsNext());
    // The last piece taken from the board side: the index steps back once.
    struct Case {
        int index, count, after;
        bool stepped;
    };
    const Case cases[] = {{2, 2, 1, true}, {2, 3, 2, false}, {0, 0, 0, false}, {1, 1, 0, true}};
    for (const Case& c : cases) {
        // With one in view, index 2 of 2 is past the last valid index 1 and steps back to it. An
        // empty tray stays at 0 instead of going negative.
        TrayPager pager{c.index, c.count};
        EXPECT_EQ(pager.StepBackIfPast(), c.stepped) << c.index << " of " << c.count;
        EXPECT_EQ(pager.index, c.after);
    }
}

// Points and targets are paired by position, and each axis is compared with the reach on its own,
// the edge included. (30, 30) passes at reach 32 although it lies about 42 away in a straight
// line. A point without a target fails the whole set, while an empty set passes.
TEST(PlacementBoardTest, AllWithinReachOnEachAxis) {
    struct Case {
        const char* name;
        std::vector<PointXY> points, targets;
        float reach;
        bool within;
    };
    const Case cases[] = {
        {"on the edge of the reach", {{32, -32}}, {{0, 0}}, 32, true},
        {"just past it on x", {{32.5f, 0}}, {{0, 0}}, 32, false},
        {"just past it on y only", {{0, -32.5f}}, {{0, 0}}, 32, false},
        {"a square, not a circle", {{30, 30}}, {{0, 0}}, 32, true},
        {"one of two out", {{0, 0}, {100, 0}}, {{0, 0}, {0, 0}}, 32, false},
        {"a missing target", {{0, 0}, {0, 0}}, {{0, 0}}, 32, false},
        {"nothing to judge", {}, {}, 32, true},
    };
    for (const Case& c : cases) EXPECT_EQ(AllWithin(c.points, c.targets, c.reach), c.within) << c.name;
}

// The tray side is decided first and overrides even a drop the board would accept. Only then does
// a refusal matter, and it sends a piece back to its cells if it stood on the board, otherwise to
// the tray.
TEST(PlacementBoardTest, TrayDrops) {
    struct Case {
        const char* name;
        bool traySide;
        DropResult check;
        bool onBoard;
        TrayDrop drop;
    };
    const Case cases[] = {
        {"on the tray side over free cells", true, DropResult::Placed, false, TrayDrop::ToTray},
        {"on the tray side from the board", true, DropResult::Placed, true, TrayDrop::ToTray},
        {"refused from the board", false, DropResult::Blocked, true, TrayDrop::BackToCells},
        {"off the edge from the board", false, DropResult::OffBoard, true, TrayDrop::BackToCells},
        {"refused from the tray", false, DropResult::Blocked, false, TrayDrop::ToTray},
        {"accepted", false, DropResult::Placed, true, TrayDrop::Placed},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeTrayDrop(c.traySide, c.check, c.onBoard), c.drop) << c.name;
}

}  // namespace
}  // namespace kesh::kit
