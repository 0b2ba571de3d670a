/*
 * Checks the rules under the box-sorting board without a window: the wall layout, the placing of
 * pieces among the walls, the outcome of a drop and the win. A drop is judged in two stages, first
 * whether the point lies in the board's area and then what the grid says of the cells; for a
 * refused piece, whether it was on the board decides between going back and tilting. The win looks
 * at one in-its-box flag per piece.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/minigames/placement/gg21/Gg21Rules.h"

namespace kesh::gg21 {
namespace {

kit::PlacementBoard Gg21Board() {
    kit::PlacementBoard board(kGg21Columns, kGg21Rows);
    for (kit::ColRow c : Walls()) board.SetWall(c);
    return board;
}

TEST(Gg21RulesTest, TheWallTable) {
    const std::vector<kit::ColRow> walls = Walls();
    EXPECT_EQ(std::set<kit::ColRow>(walls.begin(), walls.end()).size(), 93u) << "no cell listed twice";
    for (kit::ColRow c : walls) EXPECT_TRUE(c.col < kGg21Columns && c.row < kGg21Rows) << c.col << "," << c.row;
    const kit::PlacementBoard board = Gg21Board();
    struct Case {
        int col, row;
        bool wall;
    };
    // Free cells are listed next to walls to pin down the openings: (9, 10) is free between the
    // walls (8, 10) and (10, 10), a door one cell wide.
    const Case cases[] = {
        {6, 0, true},   {6, 15, true},  {12, 7, true},                   // the full columns
        {0, 0, true},   {5, 5, true},   {3, 11, true},  {0, 15, true},   // the left box's rows
        {0, 1, false},  {5, 10, false}, {2, 14, false},
        {13, 0, true},  {18, 9, true},  {15, 15, true}, {13, 8, false},  // the right box's rows
        {17, 14, false}, {18, 14, true},                                 // and its single cell
        {7, 5, true},   {11, 11, true}, {9, 4, false},  {9, 15, false},  // the middle box's rows
        {7, 8, true},   {11, 10, true}, {7, 7, false},  {11, 6, false},  // its short columns
        {8, 10, true},  {10, 10, true}, {9, 10, false}, {8, 9, false},   // the door of its inner box
    };
    for (const Case& c : cases)
        EXPECT_EQ(board.Kind({c.col, c.row}) == kit::CellKind::Black, c.wall) << c.col << "," << c.row;
}

TEST(Gg21RulesTest, WhatAPieceLetGoDoes) {
    using kit::DropResult;
    struct Case {
        const char* name;
        bool outOfGrid;
        DropResult check;
        bool onBoard;
        Gg21Drop drop;
    };
    // The area check comes first: outside it the piece tilts even when the grid would answer
    // Placed. Inside, a refused piece goes back if it was on the board, and one blocked from
    // beside it tilts.
    const Case cases[] = {
        {"outside the board area from the board", true, DropResult::Placed, true, Gg21Drop::Tilt},
        {"outside the board area from beside it", true, DropResult::OffBoard, false, Gg21Drop::Tilt},
        {"onto a wall from the board", false, DropResult::Blocked, true, Gg21Drop::BackToCells},
        {"past the edge from the board", false, DropResult::OffBoard, true, Gg21Drop::BackToCells},
        {"onto a wall from beside the board", false, DropResult::Blocked, false, Gg21Drop::Tilt},
        {"onto free cells", false, DropResult::Placed, false, Gg21Drop::Placed},
        {"onto free cells from the board", false, DropResult::Placed, true, Gg21Drop::Placed},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeDrop(c.outOfGrid, c.check, c.onBoard), c.drop) << c.name;
}

TEST(Gg21RulesTest, PiecesAmongTheWalls) {
    using kit::DropResult;
    kit::PlacementBoard board = Gg21Board();
    const int bar = board.AddPiece({{0, 0}, {1, 0}, {2, 0}});
    const int peg = board.AddPiece({{0, 0}});
    // Pieces whose anchor cell is not one of their cells: an arch over it, a pair either side of
    // it, a lug to its right.
    const int arch = board.AddPiece({{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}});
    const int pair = board.AddPiece({{-1, 0}, {1, 0}});
    const int lug = board.AddPiece({{1, 0}});
    struct Case {
        const char* name;
        int piece;
        kit::ColRow anchor;
        DropResult result;
    };
    // The rows share one board, so their order counts. The peg must stand on (2, 3) before the
    // arch is refused there, although the arch would cover only (1, 3), (1, 2), (2, 2), (3, 2) and
    // (3, 3). An anchor cell must be free when a piece is dropped but is not held unless it is one
    // of the piece's cells, which is why the peg can then enter (4, 3) under the arch.
    const Case cases[] = {
        {"the bar through the inner box's door", bar, {8, 10}, DropResult::Blocked},
        {"the bar inside the inner box", bar, {8, 9}, DropResult::Placed},
        {"the bar one cell right, into the short column", bar, {9, 9}, DropResult::Blocked},
        {"the bar past the right edge", bar, {17, 3}, DropResult::OffBoard},
        {"the arch astride the left column", arch, {6, 3}, DropResult::Blocked},
        // Its two cells free on both sides of the column: the anchor's wall refuses it.
        {"the pair with only its anchor on the column", pair, {6, 3}, DropResult::Blocked},
        {"the lug with its anchor past the left edge", lug, {-1, 3}, DropResult::OffBoard},
        {"the peg in the left box", peg, {2, 3}, DropResult::Placed},
        {"the arch with its anchor on the peg", arch, {2, 3}, DropResult::Blocked},
        {"the arch beside the peg", arch, {4, 3}, DropResult::Placed},
        {"the peg into the arch's opening", peg, {4, 3}, DropResult::Placed},
    };
    for (const Case& c : cases) EXPECT_EQ(board.Drop(c.piece, c.anchor), c.result) << c.name;
    // The refusals at (9, 9) and (17, 3) came after the placed drop at (8, 9) and left its cells
    // as they were.
    EXPECT_EQ(board.CellsOf(bar), (std::vector<kit::ColRow>{{8, 9}, {9, 9}, {10, 9}}));
    EXPECT_EQ(board.AnchorOf(pair), std::nullopt);
    EXPECT_EQ(board.Holder({0, 3}), -1) << "the refused lug holds nothing";
    // The arch tilts off the board: the peg in its opening keeps its cell.
    board.Remove(arch);
    EXPECT_EQ(board.Holder({4, 3}), peg);
    EXPECT_EQ(board.AnchorOf(peg), kit::ColRow(4, 3));
    // (3, 3) became free with the arch, (2, 3) already when the peg moved to (4, 3).
    EXPECT_EQ(board.Holder({3, 3}), -1);
    EXPECT_EQ(board.Holder({2, 3}), -1);
}

TEST(Gg21RulesTest, InsideABoxIsStrict) {
    const kit::PointXY min{100, 200}, max{300, 400};
    struct Case {
        kit::PointXY p;
        bool inside;
    };
    const Case cases[] = {
        {{200, 300}, true}, {{100.5f, 399.5f}, true},
        {{100, 300}, false}, {{300, 300}, false}, {{200, 200}, false}, {{200, 400}, false},  // on an edge
        {{50, 300}, false}, {{200, 450}, false},
    };
    // OutOfGrid is the exact opposite on the same box, so a point on an edge, such as (100, 300),
    // counts as out.
    for (const Case& c : cases) {
        EXPECT_EQ(InsideBox(c.p, min, max), c.inside) << c.p.x << "," << c.p.y;
        EXPECT_EQ(OutOfGrid(c.p, min, max), !c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(Gg21RulesTest, TheWinNeedsTwentySevenPiecesEachInItsBox) {
    struct Case {
        const char* name;
        int pieces;
        int outside;  // index of a piece outside its box, -1 for none
        bool clear;
    };
    const Case cases[] = {
        {"26, all in their boxes", 26, -1, false},
        {"27, all in their boxes", 27, -1, true},
        {"27, the last outside", 27, 26, false},
        {"27, the first outside", 27, 0, false},
        {"28, all in their boxes", 28, -1, true},
        {"none", 0, -1, false},
    };
    for (const Case& c : cases) {
        // All flags start true and at most one is cleared, at the first or the last index, so a
        // check that skipped either end would show. 27 is a minimum: 28 pieces pass, 26 do not,
        // and neither does an empty list, though none of its flags is false.
        std::vector<bool> inside(static_cast<size_t>(c.pieces), true);
        if (c.outside >= 0) inside[static_cast<size_t>(c.outside)] = false;
        EXPECT_EQ(IsClearGame(inside), c.clear) << c.name;
    }
}

}  // namespace
}  // namespace kesh::gg21
