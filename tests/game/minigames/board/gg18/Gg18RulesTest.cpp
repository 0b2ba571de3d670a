/*
 * Checks the crab puzzle's rules on the grid alone, without animation or input. The red crab
 * slides until something stops it, while blue crabs hop between two cells and become obstacles.
 * The tests go from the fixed rocks to slides and arrows, then to blue crabs, and then to the two
 * together, where a hop can shorten a slide already under way. The last test covers the conversion
 * between screen offsets and cells. Cells are written row first, and most cases use a new
 * Gg18Rules because moves and hops change its state.
 */
#include "game/minigames/board/gg18/Gg18Rules.h"

#include <gtest/gtest.h>

namespace kesh::gg18 {
namespace {

// The total of nine together with the nine named cells fixes the whole layout: an extra rock would
// break the count, a moved one the list.
TEST(Gg18RulesTest, TheBeachHoldsItsRocksAndAFreeExit) {
    const Gg18Rules beach;
    int rocks = 0;
    for (int r = 0; r < Gg18Rules::kSize; ++r)
        for (int c = 0; c < Gg18Rules::kSize; ++c) rocks += beach.Rock({r, c}) ? 1 : 0;
    EXPECT_EQ(rocks, 9);
    for (RowCol rock : {RowCol{0, 3}, RowCol{2, 1}, RowCol{2, 7}, RowCol{3, 6}, RowCol{4, 4}, RowCol{5, 1}, RowCol{6, 1},
                        RowCol{6, 5}, RowCol{7, 3}})
        EXPECT_TRUE(beach.Rock(rock)) << rock.row << "," << rock.col;
    EXPECT_TRUE(beach.Empty(Gg18Rules::kExit));
    // Cells outside the board may be asked about and count as not empty, so an edge blocks in the
    // same way as a rock.
    EXPECT_FALSE(beach.Empty({-1, 0}));
    EXPECT_FALSE(beach.Empty({0, 8}));
}

// The exit stops a slide even where the next cell is free: going up from (6, 3), the crab halts on
// (4, 3) although (3, 3) is open. The slide's last value is true only in the cases that reach the
// exit moving right; arriving from above or below ends there without it.
TEST(Gg18RulesTest, RedSlidesStopAtRocksEdgesAndTheExit) {
    struct Case {
        const char* name;
        RowCol from, d;
        Gg18Slide slide;
    };
    const Case cases[] = {
        {"down column 1 stops above the rock", {3, 1}, RowCol::down, {{4, 1}, true, false}},
        {"right along row 4 walks out through the exit", {4, 1}, RowCol::right, {{4, 3}, true, true}},
        {"from the left edge of row 4 too", {4, 0}, RowCol::right, {{4, 3}, true, true}},
        {"up column 6 stops below the rock", {7, 6}, RowCol::up, {{4, 6}, true, false}},
        {"up column 3 ends on the exit, which does not solve", {6, 3}, RowCol::up, {{4, 3}, true, false}},
        {"down column 3 ends on the exit too", {1, 3}, RowCol::down, {{4, 3}, true, false}},
        {"left from the exit", {4, 3}, RowCol::left, {{4, 0}, true, false}},
        {"left along row 0 stops at the rock", {0, 7}, RowCol::left, {{0, 4}, true, false}},
        {"down to the bottom edge", {3, 0}, RowCol::down, {{7, 0}, true, false}},
        {"against the edge: stays, a move of no length", {0, 0}, RowCol::up, {{0, 0}, true, false}},
        {"against a rock: stays", {3, 5}, RowCol::right, {{3, 5}, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg18Rules beach;
        EXPECT_EQ(beach.MoveRed(c.from, c.d), c.slide);
        // RedCell is the slide's target as soon as MoveRed returns, not the cell the crab started
        // from.
        EXPECT_EQ(beach.RedCell(), c.slide.target);
    }
}

TEST(Gg18RulesTest, ArrowsShowExactlyTowardsAFreeNeighbour) {
    struct Case {
        const char* name;
        RowCol at;
        bool left, right, up, down;
    };
    // On the exit the right arrow is hidden because (4, 4) is a rock, so a crab that came in along
    // column 3 is not offered the direction that walks out.
    const Case cases[] = {
        {"the top-left corner", {0, 0}, false, true, false, true},
        {"beside the rock (0, 3)", {0, 4}, false, true, false, true},
        {"on the exit: (4, 4) is a rock", {4, 3}, true, false, true, true},
        {"between rocks of column 1", {4, 1}, true, true, true, false},
    };
    const Gg18Rules beach;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(beach.ArrowShown(c.at, RowCol::left), c.left);
        EXPECT_EQ(beach.ArrowShown(c.at, RowCol::right), c.right);
        EXPECT_EQ(beach.ArrowShown(c.at, RowCol::up), c.up);
        EXPECT_EQ(beach.ArrowShown(c.at, RowCol::down), c.down);
    }
}

TEST(Gg18RulesTest, BlueCrabsHopBackAndForthAndBlockOnlyOnceTheyHopped) {
    Gg18Rules beach;
    // AddBlue returns the index that Hop, BlueCell and BlueDirection take.
    const int blue = beach.AddBlue({2, 0}, RowCol::down);
    // Not hopped yet: its start cell is not marked, the red crab slides through it.
    EXPECT_FALSE(beach.Marked({2, 0}));
    // Column 0 has no rocks, so the slide runs from row 0 through the blue crab's cell to row 7.
    EXPECT_EQ(beach.Slide({0, 0}, RowCol::down), (RowCol{7, 0}));

    // A hop moves the crab one cell, marks the new cell and reverses its direction, which is what
    // brings it back on the next hop.
    ASSERT_TRUE(beach.Hop(blue));
    EXPECT_EQ(beach.BlueCell(blue), (RowCol{3, 0}));
    EXPECT_EQ(beach.BlueDirection(blue), RowCol::up);
    EXPECT_TRUE(beach.Marked({3, 0}));
    EXPECT_EQ(beach.MoveRed({3, 4}, RowCol::left), (Gg18Slide{{3, 1}, true, false}));
    EXPECT_FALSE(beach.ArrowShown({3, 1}, RowCol::left));

    // The mark has to move with the crab; if (3, 0) stayed marked, the slide below would still end
    // on (3, 1).
    ASSERT_TRUE(beach.Hop(blue));
    EXPECT_EQ(beach.BlueCell(blue), (RowCol{2, 0}));
    EXPECT_FALSE(beach.Marked({3, 0}));
    EXPECT_TRUE(beach.Marked({2, 0}));
    EXPECT_EQ(beach.Slide({3, 4}, RowCol::left), (RowCol{3, 0}));
}

// A blue crab gives way to the red crab's recorded cell, which during a slide is the target.
// Before the first move that cell is (0, 0), hence the third case.
TEST(Gg18RulesTest, ABlueCrabNeverHopsOntoTheRedCrabsCellOrTarget) {
    struct Case {
        const char* name;
        RowCol blue, d;
        bool redMoves;  // the red crab slides left from (3, 4) to (3, 0) first
        bool hops;
    };
    const Case cases[] = {
        {"onto the red target", {2, 0}, RowCol::down, true, false},
        {"elsewhere", {2, 2}, RowCol::up, true, true},
        {"onto (0, 0) before the red crab's first move", {1, 0}, RowCol::up, false, false},
        {"off the board", {0, 5}, RowCol::up, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg18Rules beach;
        const int blue = beach.AddBlue(c.blue, c.d);
        if (c.redMoves) beach.MoveRed({3, 4}, RowCol::left);
        EXPECT_EQ(beach.Hop(blue), c.hops);
        // A refused hop changes neither cell nor direction, so the crab tries the same way again
        // next time.
        EXPECT_EQ(beach.BlueCell(blue), c.hops ? c.blue + c.d : c.blue);
        EXPECT_EQ(beach.BlueDirection(blue), c.hops ? -c.d : c.d);
    }
    // An index with no crab behind it makes Hop return false.
    Gg18Rules beach;
    EXPECT_FALSE(beach.Hop(0)) << "no such crab";
}

// Rocks do not stop a hop: the crab goes from (1, 3) onto the rock at (0, 3). Leaving must clear
// its own mark but not the rock, or the red crab could slide on past (0, 4).
TEST(Gg18RulesTest, ACrabThatHopsOffARockLeavesTheRock) {
    Gg18Rules beach;
    const int blue = beach.AddBlue({1, 3}, RowCol::up);
    ASSERT_TRUE(beach.Hop(blue));
    EXPECT_EQ(beach.BlueCell(blue), (RowCol{0, 3}));
    ASSERT_TRUE(beach.Hop(blue));
    EXPECT_TRUE(beach.Rock({0, 3}));
    EXPECT_FALSE(beach.Empty({0, 3}));
    EXPECT_EQ(beach.Slide({0, 7}, RowCol::left), (RowCol{0, 4})) << "the rock still stops a slide";
}

// Retarget slides again from the cell the crab has reached and takes the new stop only if it is
// nearer than the old one. With a blue crab now on (3, 1), the slide from (3, 3) ends on (3, 2),
// one cell away instead of three, so the target changes. A crab behind gives (3, 0) again and no
// value.
TEST(Gg18RulesTest, ARunningSlideIsRetargetedOnlyWhenStrictlyNearer) {
    struct Case {
        const char* name;
        RowCol blueStart, blueD;  // a blue crab that hops once the red slide is under way
        RowCol at;                // where the red crab is when it looks again
        std::optional<RowCol> retarget;
    };
    const Case cases[] = {
        // Red slides left from (3, 4) to (3, 0).
        {"a crab hops into the way: stop before it", {4, 1}, RowCol::up, {3, 3}, RowCol{3, 2}},
        {"a crab hops in behind: no change", {2, 4}, RowCol::down, {3, 2}, std::nullopt},
        {"a crab hops beside the row: the same target", {5, 2}, RowCol::up, {3, 3}, std::nullopt},
        {"the crab ahead leaves no room: stays where it is", {2, 2}, RowCol::down, {3, 3}, RowCol{3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg18Rules beach;
        const int blue = beach.AddBlue(c.blueStart, c.blueD);
        // The slide has to begin before the hop; otherwise the first target would already allow
        // for the blue crab and there would be nothing to shorten.
        ASSERT_EQ(beach.MoveRed({3, 4}, RowCol::left).target, (RowCol{3, 0}));
        ASSERT_TRUE(beach.Hop(blue));
        EXPECT_EQ(beach.Retarget(c.at, RowCol::left), c.retarget);
        // A new target also replaces the recorded red cell; without one the old target stays.
        EXPECT_EQ(beach.RedCell(), c.retarget.value_or(RowCol{3, 0}));
    }
}

TEST(Gg18RulesTest, CoordsAreTheWholePartsOfTheOffsetsLimitedToTheBoard) {
    // Cells are 70 wide and high, and (-335, 205) is the anchor of cell (0, 0). Columns grow with
    // x, but rows grow as y falls.
    const Gg18Geometry g{{70, 70}, {-335, 205}};
    struct Case {
        const char* name;
        Gg18Point p;
        RowCol cell;
    };
    // Fractions are dropped, not rounded: an offset of 139 is 1.98 cells and gives column 1.
    // Points beyond the board are held to 0 or 7, as with 2335 / 70 = 33, which becomes column 7.
    const Case cases[] = {
        {"a cell's anchor", {-335 + 70 * 3, 205 - 70 * 5}, {5, 3}},
        {"just short of the next column", {-335 + 139, 205}, {0, 1}},
        {"just short of the next row", {-335, 205 - 69}, {0, 0}},
        {"far off to the bottom right", {2000, -2000}, {7, 7}},
        {"far off to the top left", {-2000, 2000}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.Coord(c.p), c.cell);
    }
    // The way back from cell to point: column 3 adds 210 to x and row 4 takes 280 from y, giving
    // (-125, -75).
    const Gg18Point p = g.Position({4, 3});
    EXPECT_FLOAT_EQ(p.x, -335 + 210);
    EXPECT_FLOAT_EQ(p.y, 205 - 280);
}

}  // namespace
}  // namespace kesh::gg18
