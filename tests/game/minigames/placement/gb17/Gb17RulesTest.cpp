/*
 * Checks the gb17 rules without opening a window: the verdict on a drop, the comparison of pieces
 * with key points, and the arch and stone on a placement board. The first two tests use
 * independent rows. The last runs its drops in order on one board, so a row depends on what the
 * earlier ones left there.
 */
#include <gtest/gtest.h>

#include "game/minigames/placement/gb17/Gb17Rules.h"

namespace kesh::gb17 {
namespace {

// An accepted drop stays placed even left of the side. A refused piece returns to its cells only
// if it came from the board and was let go on the right of the side; otherwise it goes to its
// start.
TEST(Gb17RulesTest, TheLeftSideRule) {
    using kit::DropResult;
    struct Case {
        const char* name;
        bool leftOfSide;
        DropResult check;
        bool onBoard;
        Gb17Drop drop;
    };
    const Case cases[] = {
        {"onto a wall from the board", false, DropResult::Blocked, true, Gb17Drop::BackToCells},
        {"past the edge from the board", false, DropResult::OffBoard, true, Gb17Drop::BackToCells},
        {"from the board, let go left of the side", true, DropResult::OffBoard, true, Gb17Drop::BackToStart},
        {"refused from the start", false, DropResult::Blocked, false, Gb17Drop::BackToStart},
        {"refused from the start, left of the side", true, DropResult::OffBoard, false, Gb17Drop::BackToStart},
        {"onto free cells", false, DropResult::Placed, false, Gb17Drop::Placed},
        {"onto free cells from the board", false, DropResult::Placed, true, Gb17Drop::Placed},
        {"accepted left of the side", true, DropResult::Placed, true, Gb17Drop::Placed},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeDrop(c.leftOfSide, c.check, c.onBoard), c.drop) << c.name;
}

// Pieces are compared with the key point of the same index, one axis at a time and with 70
// included. The piece at (170, 30) is about 99 from (100, 100) in a straight line and still
// passes, while a swapped pair or a short list fails.
TEST(Gb17RulesTest, EveryPieceWithinSeventyOfItsKeyPoint) {
    const std::vector<kit::PointXY> keys{{100, 100}, {300, -200}};
    struct Case {
        const char* name;
        std::vector<kit::PointXY> pieces;
        bool clear;
    };
    const Case cases[] = {
        {"on their key points", {{100, 100}, {300, -200}}, true},
        {"70 off on both axes", {{170, 30}, {230, -130}}, true},
        {"70.5 off on x", {{170.5f, 100}, {300, -200}}, false},
        {"70.5 off on y", {{100, 100}, {300, -270.5f}}, false},
        {"swapped", {{300, -200}, {100, 100}}, false},
        {"one piece short", {{100, 100}}, false},
        {"no pieces", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsClearGame(c.pieces, keys), c.clear) << c.name;
}

TEST(Gb17RulesTest, AnArchOverItsAnchorAndTheStoneUnderIt) {
    using kit::DropResult;
    // The board of the template: 6 x 5, walls at (2, 2) and (5, 0).
    std::vector<kit::CellKind> kinds(30, kit::CellKind::White);
    // Cells are stored row by row, so (2, 2) is index 14 and (5, 0) is index 5.
    kinds[2 * 6 + 2] = kinds[5] = kit::CellKind::Black;
    kit::PlacementBoard board(6, 5, kinds);
    // The offsets leave out (0, 0), so the arch never holds its anchor cell, yet a drop still
    // needs that cell to be on the board, off the walls and unheld.
    const int arch = board.AddPiece({{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}});
    const int stone = board.AddPiece({{0, 0}});
    struct Case {
        const char* name;
        int piece;
        kit::ColRow anchor;
        DropResult result;
    };
    const Case cases[] = {
        {"the stone first, on its cell", stone, {3, 4}, DropResult::Placed},
        {"the arch over the stone: its anchor cell is held", arch, {3, 4}, DropResult::Blocked},
        {"the arch with its opening on the wall", arch, {2, 2}, DropResult::Blocked},
        {"the arch with its opening below the board", arch, {3, 5}, DropResult::OffBoard},
        {"the stone out of the way", stone, {0, 4}, DropResult::Placed},
        {"the arch on its cells", arch, {3, 4}, DropResult::Placed},
        {"the stone into the opening", stone, {3, 4}, DropResult::Placed},
    };
    // Dropping a placed piece moves it: the stone gives up (3, 4) for (0, 4), and that lets the
    // arch in.
    for (const Case& c : cases) EXPECT_EQ(board.Drop(c.piece, c.anchor), c.result) << c.name;
    // The cells come in the order of the offsets, so the first, (-1, 0) from (3, 4), is (2, 4).
    EXPECT_EQ(board.CellsOf(arch), (std::vector<kit::ColRow>{{2, 4}, {2, 3}, {3, 3}, {4, 3}, {4, 4}}));
    // The arch back to its start: the stone under it keeps its cell.
    board.Remove(arch);
    EXPECT_EQ(board.Holder({3, 4}), stone);
    EXPECT_EQ(board.AnchorOf(stone), kit::ColRow(3, 4));
    EXPECT_EQ(board.Holder({3, 3}), -1);
}

}  // namespace
}  // namespace kesh::gb17
