/*
 * Checks how pieces slide on a board of 11 columns and 7 rows. A piece is a list of offsets from
 * its owner cell; Register or a first MoveTo gives it that cell, and later moves go one step along
 * one axis. CanStep answers for a step without a target cell. Rows grow downwards.
 */
#include "game/minigames/placement/gb23/Gb23Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gb23 {
namespace {

using kit::ColRow;

TEST(Gb23RulesTest, TheLastColumnOpensOnlyOnRowsOneToFour) {
    Gb23Rules rules(11, 7, {});
    for (int row = 0; row < 7; ++row) EXPECT_EQ(rules.IsWall({10, row}), row == 0 || row >= 5) << row;
    EXPECT_TRUE(rules.IsWall({11, 3})) << "off the board";
    // A smaller size is not taken over: asking for 4 by 4 still gives 11 by 7.
    Gb23Rules small(4, 4, {});
    EXPECT_EQ(small.Cols(), 11);
    EXPECT_EQ(small.Rows(), 7);
}

TEST(Gb23RulesTest, StepTable) {
    // A two-cell key at (1..2, 3) owned by its right cell, a wall at (4, 3), an upright piece at
    // (2, 1..2) owned by its top cell.
    std::vector<int> walls(77, 0);
    // Walls are stored row by row, so (4, 3) is index 37.
    walls[3 * 11 + 4] = 1;
    struct Case {
        const char* name;
        int piece;
        ColRow step;
        bool open;
    };
    // A piece's own cells do not block it: stepping left, the key goes from columns 1 and 2 to
    // columns 0 and 1.
    const Case cases[] = {
        {"into the cell it half covers", 0, {-1, 0}, true},
        {"right to the cell before the wall", 0, {1, 0}, true},
        {"up into the other piece", 0, {0, -1}, false},
        {"down into free cells", 0, {0, 1}, true},
        {"the upright piece down onto the key", 1, {0, 1}, false},
        {"the upright piece up", 1, {0, -1}, true},
        {"the upright piece sideways", 1, {-1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb23Rules rules(11, 7, walls);
        // The key is added first and the upright piece second, which gives them the ids 0 and 1
        // used in the table.
        ASSERT_TRUE(rules.Register(rules.AddPiece({{0, 0}, {-1, 0}}), {2, 3}));
        ASSERT_TRUE(rules.Register(rules.AddPiece({{0, 0}, {0, 1}}), {2, 1}));
        EXPECT_EQ(rules.CanStep(c.piece, c.step), c.open);
    }
}

TEST(Gb23RulesTest, MovesGoOneCellAtATimeOntoFreeCells) {
    std::vector<int> walls(77, 0);
    walls[3 * 11 + 4] = 1;
    Gb23Rules rules(11, 7, walls);
    int key = rules.AddPiece({{0, 0}, {-1, 0}});
    int other = rules.AddPiece({{0, 0}, {0, 1}});
    EXPECT_FALSE(rules.CanStep(key, {1, 0})) << "no owner yet";
    EXPECT_TRUE(rules.MoveTo(key, {2, 3})) << "a piece without owner takes any free cell";
    // From (1, 2) the upright piece would also need (1, 3), the key's left cell.
    EXPECT_FALSE(rules.Register(other, {1, 2})) << "overlaps the key";
    EXPECT_TRUE(rules.Register(other, {2, 1}));
    EXPECT_FALSE(rules.MoveTo(key, {4, 3})) << "two cells away";
    EXPECT_FALSE(rules.MoveTo(key, {3, 4})) << "diagonal";
    EXPECT_TRUE(rules.MoveTo(key, {3, 3}));
    // The move to (3, 3) frees the left cell and keeps (2, 3), now covered by the key's other
    // half.
    EXPECT_EQ(rules.OccupantOf({1, 3}), Gb23Rules::None);
    EXPECT_EQ(rules.OccupantOf({2, 3}), key);
    EXPECT_EQ(rules.OccupantOf({3, 3}), key);
    EXPECT_FALSE(rules.MoveTo(key, {4, 3})) << "the wall";
    EXPECT_FALSE(rules.CanStep(key, {1, 0}));
    // The refused moves have left the owner where the last good one put it.
    EXPECT_EQ(rules.OwnerOf(key), (ColRow{3, 3}));
}

}  // namespace
}  // namespace kesh::gb23
