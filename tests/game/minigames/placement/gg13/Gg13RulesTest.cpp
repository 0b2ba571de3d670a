/*
 * Checks the step rule, the catch at a drag's end and the win of the sliding board without a
 * window. Both tests start from the same small board, and after that each move goes through
 * MoveTo, so a piece is walked cell by cell to where a check needs it. Snakes may go into the bag,
 * the columns left of 3, while obstacles may not. A snake found there when its drag ends leaves
 * the board, and the second such catch solves it.
 */
#include "game/minigames/placement/gg13/Gg13Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg13 {
namespace {

using kit::ColRow;

// A 9 x 6 board: snake 0 over (4..5, 4), an obstacle 1 over (3, 3..4) owned by its top cell, an
// obstacle 2 over (6..7, 5).
Gg13Rules Gg13Board() {
    Gg13Rules rules(9, 6, {});
    // The tests name pieces by number, so the order of these calls is fixed: snake 0, obstacles 1
    // and 2. Cells are offsets from the owner cell given to Register.
    rules.Register(rules.AddPiece({{0, 0}, {1, 0}}, true), {4, 4});
    rules.Register(rules.AddPiece({{0, 0}, {0, 1}}, false), {3, 3});
    rules.Register(rules.AddPiece({{0, 0}, {1, 0}}, false), {6, 5});
    return rules;
}

TEST(Gg13RulesTest, StepTable) {
    struct Case {
        const char* name;
        int piece;
        ColRow owner;  // moved there first, one cell at a time from the start
        ColRow step;
        bool open;
    };
    const Case cases[] = {
        {"the snake into the obstacle", 0, {4, 4}, {-1, 0}, false},
        {"the snake into the cell it half covers", 0, {4, 4}, {1, 0}, true},
        {"an obstacle at column 3 cannot enter the empty bag", 1, {3, 3}, {-1, 0}, false},
        {"an obstacle steps up in column 3", 1, {3, 3}, {0, -1}, true},
        {"an obstacle slides left up to column 3", 2, {4, 5}, {-1, 0}, true},
        {"and stops there", 2, {3, 5}, {-1, 0}, false},
        {"the top row bounds an upward step", 1, {3, 0}, {0, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg13Rules rules = Gg13Board();
        ColRow at = *rules.OwnerOf(c.piece);
        // Walks columns first, then rows: for the case at (4, 5), obstacle 2 goes from (6, 5)
        // through (5, 5).
        while (at != c.owner) {
            ColRow next = at;
            if (at.col != c.owner.col) next.col += at.col < c.owner.col ? 1 : -1;
            else next.row += at.row < c.owner.row ? 1 : -1;
            ASSERT_TRUE(rules.MoveTo(c.piece, next)) << next.col << "," << next.row;
            at = next;
        }
        EXPECT_EQ(rules.CanStep(c.piece, c.step), c.open);
    }
}

TEST(Gg13RulesTest, SnakesAreCaughtOnlyAtADragEndInTheBagAndTheSecondSolves) {
    Gg13Rules rules = Gg13Board();
    int second = rules.AddPiece({{0, 0}, {1, 0}, {2, 0}}, true);
    ASSERT_TRUE(rules.Register(second, {6, 1}));
    ASSERT_TRUE(rules.MoveTo(1, {3, 2}));  // the obstacle out of row 4

    EXPECT_FALSE(rules.CatchAtDragEnd(0)) << "not in the bag";
    EXPECT_FALSE(rules.CatchAtDragEnd(1)) << "an obstacle is never caught";
    // Through the bag and back out before the drag ends: not caught.
    for (ColRow c : {ColRow{3, 4}, ColRow{2, 4}, ColRow{1, 4}, ColRow{2, 4}, ColRow{3, 4}}) ASSERT_TRUE(rules.MoveTo(0, c));
    EXPECT_FALSE(rules.CatchAtDragEnd(0));
    // The owner at (2, 4) puts the snake on (2, 4) and (3, 4), and one covered bag cell is enough.
    ASSERT_TRUE(rules.MoveTo(0, {2, 4}));  // one cell in the bag
    EXPECT_TRUE(rules.CatchAtDragEnd(0));
    EXPECT_TRUE(rules.IsCaught(0));
    EXPECT_EQ(rules.OwnerOf(0), std::nullopt);
    EXPECT_EQ(rules.OccupantOf({2, 4}), Gg13Rules::None);
    EXPECT_EQ(rules.OccupantOf({3, 4}), Gg13Rules::None);
    EXPECT_FALSE(rules.MoveTo(0, {3, 4})) << "a caught snake is off the board";
    EXPECT_EQ(rules.CaughtCount(), 1);
    EXPECT_FALSE(rules.IsSolved());

    for (ColRow c : {ColRow{5, 1}, ColRow{4, 1}, ColRow{3, 1}, ColRow{2, 1}}) ASSERT_TRUE(rules.MoveTo(second, c));
    EXPECT_TRUE(rules.CatchAtDragEnd(second));
    EXPECT_EQ(rules.CaughtCount(), 2);
    EXPECT_TRUE(rules.IsSolved());
}

}  // namespace
}  // namespace kesh::gg13
