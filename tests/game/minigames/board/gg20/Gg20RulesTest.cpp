/*
 * Checks the turning-tile rules on small boards built from tile centres, mark positions and two
 * goals. A click turns the marks lying on a tile about its centre, but only when there are exactly
 * two, and the solved test compares the first mark with the yellow goal and the second with the
 * red one. The last test lets the solver find the whole click sequence for a full board.
 */
#include "game/minigames/board/gg20/Gg20Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg20 {
namespace {

using P = Gg20Point;

// Two overlapping tiles centred at (0, 0) and (120, 0); the goals far away unless a case sets them.
Gg20Rules::Setup Gg20Pair(std::vector<P> marks) {
    Gg20Rules::Setup s;
    s.tiles = {{0, 0}, {120, 0}};
    s.marks = std::move(marks);
    s.yellowGoal = {1000, 1000};
    s.redGoal = {-1000, -1000};
    return s;
}

TEST(Gg20RulesTest, ATileTurnsOnlyWithExactlyTwoMarks) {
    struct Case {
        const char* name;
        std::vector<P> marks;
        int tile;
        bool turns;
        std::vector<P> after;
    };
    // A turn takes an offset (x, y) from the tile's centre to (-y, x). For tile 1 at (120, 0), the
    // mark at (60, 0) has offset (-60, 0), which becomes (0, -60) and lands on (120, -60).
    const Case cases[] = {
        {"two marks turn a quarter counter-clockwise", {{60, 60}, {60, -60}}, 0, true, {{-60, 60}, {60, 60}}},
        {"one mark: nothing turns", {{60, 60}, {500, 0}}, 0, false, {{60, 60}, {500, 0}}},
        {"no mark", {{500, 0}, {-500, 0}}, 0, false, {{500, 0}, {-500, 0}}},
        {"three marks", {{60, 60}, {60, -60}, {-60, 60}}, 0, false, {{60, 60}, {60, -60}, {-60, 60}}},
        {"129 off is on the tile", {{129, 0}, {0, -129}}, 0, true, {{0, 129}, {129, 0}}},
        {"130 off is not", {{130, 0}, {0, -60}}, 0, false, {{130, 0}, {0, -60}}},
        {"a shared mark turns with the tile clicked", {{60, 0}, {180, 0}}, 1, true, {{120, -60}, {120, 60}}},
        {"three on the clicked tile, two shared with the other", {{60, 0}, {-60, 0}, {60, 100}}, 0, false, {{60, 0}, {-60, 0}, {60, 100}}},
        {"no such tile", {{60, 60}, {60, -60}}, 5, false, {{60, 60}, {60, -60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg20Rules rules(Gg20Pair(c.marks));
        EXPECT_EQ(rules.Click(c.tile), c.turns);
        // Marks are compared after refused clicks too, since a refusal must leave them where they
        // were.
        for (int m = 0; m < rules.Marks(); ++m) EXPECT_EQ(rules.Mark(m), c.after[static_cast<size_t>(m)]) << m;
    }
}

TEST(Gg20RulesTest, FourClicksBringTheMarksBack) {
    Gg20Rules rules(Gg20Pair({{60, 60}, {-60, -60}}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(rules.Click(0));
    EXPECT_NE(rules.Mark(0), (P{60, 60}));
    EXPECT_TRUE(rules.Click(0));
    EXPECT_EQ(rules.Mark(0), (P{60, 60}));
    EXPECT_EQ(rules.Mark(1), (P{-60, -60}));
    // The count keeps running after a full circle instead of falling back to zero.
    EXPECT_EQ(rules.Turns(0), 4);
}

TEST(Gg20RulesTest, GoalsAllowJustUnderSixtyOnBothAxes) {
    struct Case {
        const char* name;
        P yellow, red;
        bool solved;
    };
    const Case cases[] = {
        {"both on their goals", {0, 0}, {200, 0}, true},
        {"59 off on both axes", {59, -59}, {141, 59}, true},
        {"60 off on one axis", {60, 0}, {200, 0}, false},
        {"the colours swapped", {200, 0}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No tiles are needed, because only marks and goals are compared. In the second case red
        // is at 141, which is 59 short of 200 and so still inside.
        Gg20Rules::Setup s;
        s.marks = {c.yellow, c.red};
        s.yellowGoal = {0, 0};
        s.redGoal = {200, 0};
        EXPECT_EQ(Gg20Rules(s).IsSolved(), c.solved);
    }
}

TEST(Gg20RulesTest, TheSampleBoardTakesSixClicks) {
    // Four tiles over a 3 x 3 field of 120 unit cells; the marks start on the left column.
    Gg20Rules::Setup s;
    s.tiles = {{-60, 60}, {60, 60}, {-60, -60}, {60, -60}};
    s.marks = {{-120, 120}, {-120, 0}};
    s.yellowGoal = {120, -120};
    s.redGoal = {120, 0};
    const Gg20Rules rules(s);
    // Two turns of tile 0 bring yellow to (0, 0) and red to (0, 120), tile 1 moves them to (120,
    // 0) and (0, 0), and three turns of tile 3 end on the goals.
    EXPECT_EQ(rules.Solution(), (std::vector<int>{0, 0, 1, 3, 3, 3}));
}

}  // namespace
}  // namespace kesh::gg20
