/*
 * Checks a game in which an insect heads for the edge of a board while weeds are placed to wall it
 * in. Gb25Board knows cells, holes and neighbours and finds the steps towards the nearest way out;
 * Gb25Rules adds the weeds, the insect and the turns; Gb25Geometry converts between cells and
 * points. Steps are written in one common form and have to pass through Direction before they are
 * added to a cell. Place reports whether a drop costs a turn, but the insect moves only when
 * TakeTurn is called. Random sources are passed in with fixed seeds, so draws repeat from run to
 * run.
 */
#include "game/minigames/board/gb25/Gb25Rules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace kesh::gb25 {
namespace {

// Each cell has six neighbours, and which cells they are depends on whether the column is even or
// odd. The step (0, 1) leads from (2,2) to (2,3), but from (2,3) it is applied as (-1, 1) and
// leads to (1,4).
TEST(Gb25RulesTest, OddColumnsRemapTheDiagonalSteps) {
    struct Case {
        RowCol at, step, applied;
    };
    const Case cases[] = {
        // Even column: every step as written.
        {{2, 2}, {-1, 0}, {-1, 0}},
        {{2, 2}, {1, 0}, {1, 0}},
        {{2, 2}, {0, 1}, {0, 1}},
        {{2, 2}, {1, 1}, {1, 1}},
        {{2, 2}, {1, -1}, {1, -1}},
        {{2, 2}, {0, -1}, {0, -1}},
        // Odd column: the diagonals shift up a row; up, down and (0, 0) stay.
        {{2, 3}, {-1, 0}, {-1, 0}},
        {{2, 3}, {1, 0}, {1, 0}},
        {{2, 3}, {0, 1}, {-1, 1}},
        {{2, 3}, {1, 1}, {0, 1}},
        {{2, 3}, {1, -1}, {0, -1}},
        {{2, 3}, {0, -1}, {-1, -1}},
        {{2, 3}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.at.row << ", " << c.at.col << ") step (" << c.step.row << ", " << c.step.col << ")");
        EXPECT_EQ(Gb25Board::Direction(c.at, c.step), c.applied);
    }
}

TEST(Gb25RulesTest, TheBoundaryTableIsTheCellsBesideTheEdgeOrAHole) {
    // Holes are absent from this set, so IsBoundary must also answer false for them. (1,1) belongs
    // to it because the cell above, (0,1), is a hole; (2,2) doesn't, as all six of its neighbours
    // are on the board.
    const std::set<RowCol> edge{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6},
                                {0, 2}, {0, 4}, {1, 1}, {1, 3}, {1, 5}, {4, 2}, {4, 4}, {5, 1}, {5, 3}, {5, 5}};
    Gb25Board board;
    for (int r = 0; r < Gb25Board::Rows; ++r)
        for (int k = 0; k < Gb25Board::Cols; ++k) {
            const RowCol c{r, k};
            SCOPED_TRACE(testing::Message() << "(" << r << ", " << k << ")");
            EXPECT_EQ(board.IsBoundary(c), edge.count(c) == 1);
            // Each such cell has a neighbour off the board or in a hole, and only such cells.
            bool open = false;
            // IsOff covers holes as well as coordinates outside the rows and columns, so one test
            // finds both kinds of edge.
            for (RowCol d : Gb25Board::Dirs) open = open || board.IsOff(c + Gb25Board::Direction(c, d));
            if (!board.IsOff(c)) {
                // Holes are skipped here: (0,1) has neighbours off the board without being a way
                // out itself.
                EXPECT_EQ(open, edge.count(c) == 1);
            }
        }
    // The answer follows the cell's present state, not just its place on the board.
    board.Set({2, 0}, Gb25Cell::Blocked);
    EXPECT_FALSE(board.IsBoundary({2, 0})) << "a blocked cell is no way out";
}

TEST(Gb25RulesTest, AnInsectOnTheEdgeLeavesByItsFirstOpenSide) {
    struct Case {
        RowCol at;
        int exit;
    };
    // Steps in order: up, down, upper right, lower right, lower left, upper left.
    const Case cases[] = {{{0, 0}, 0}, {{2, 0}, 4}, {{4, 0}, 1}, {{1, 1}, 0}, {{5, 1}, 1}, {{4, 2}, 1},
                          {{2, 6}, 2}, {{3, 6}, 2}, {{1, 5}, 0}, {{0, 4}, 0}, {{5, 3}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.at.row << ", " << c.at.col << ")");
        Gb25Board board;
        // Weeds beside it change nothing: only the edge counts, and nothing is drawn.
        for (RowCol d : Gb25Board::Dirs) {
            // Neighbours that are off the board can't be set, so just the real ones get a weed.
            const RowCol n = c.at + Gb25Board::Direction(c.at, d);
            if (!board.IsOff(n)) board.Set(n, Gb25Cell::Blocked);
        }
        // For (2,0), the steps up, down and to the right stay on the board, and lower left gives
        // (3,-1), which is off: exit 4. For (4,2) the step down already meets the hole at (5,2):
        // exit 1.
        const Gb25Board::Choice choice = board.Candidates(c.at);
        ASSERT_TRUE(choice.exit.has_value());
        EXPECT_EQ(*choice.exit, c.exit);
        kit::SeededRandom random(1);
        // The answer is an entry of Dirs as written, not yet adapted to the column.
        EXPECT_EQ(board.MoveDirection(c.at, random), Gb25Board::Dirs[static_cast<size_t>(c.exit)]);
    }
}

TEST(Gb25RulesTest, CandidatesAreTheBestFirstStepsToTheNearestEdge) {
    struct Case {
        const char* name;
        RowCol insect;
        std::vector<RowCol> blocked;
        std::vector<int> candidates;
    };
    // The lists hold indexes into Dirs, one entry for each nearest edge cell, naming the step by
    // which it is first reached. From (2,2) two steps reach (0,2), (1,1) and (1,3) by going up (0,
    // 0, 0), (4,2) by going down (1), (3,0) and (2,0) by lower left (4, 4), and (1,0) by upper
    // left (5). (1,3) could also be reached by upper right, but it is counted once, under the
    // earlier step.
    const Case cases[] = {
        {"one nearest edge cell", {2, 3}, {}, {0}},
        {"three edge cells behind the same first step", {3, 3}, {}, {0, 1, 1, 1}},
        {"ties of equal score, steps repeated", {2, 2}, {}, {0, 0, 0, 1, 4, 4, 5}},
        {"weeds above: around them", {2, 3}, {{1, 3}, {2, 4}}, {2, 2, 5, 5}},
        {"walled in: none", {2, 3}, {{1, 3}, {3, 3}, {1, 2}, {2, 2}, {1, 4}, {2, 4}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb25Board board;
        for (RowCol b : c.blocked) board.Set(b, Gb25Cell::Blocked);
        const Gb25Board::Choice choice = board.Candidates(c.insect);
        EXPECT_FALSE(choice.exit.has_value());
        EXPECT_EQ(choice.candidates, c.candidates);
    }
}

TEST(Gb25RulesTest, TheDrawWeighsARepeatedStepByItsCount) {
    const std::vector<int> candidates{0, 0, 0, 1, 4, 4, 5};
    kit::SeededRandom random(2025);
    std::map<RowCol, int> counts;
    constexpr int draws = 14000;
    for (int i = 0; i < draws; ++i) ++counts[Gb25Board::Draw(candidates, random)];
    // Of 14000 draws about 6000 should fall on step 0, 4000 on step 4 and 2000 each on 1 and 5.
    // The tolerance of 0.02 allows 280 draws either way.
    const auto share = [&](int index) { return static_cast<double>(counts[Gb25Board::Dirs[static_cast<size_t>(index)]]) / draws; };
    EXPECT_NEAR(share(0), 3.0 / 7, 0.02);
    EXPECT_NEAR(share(4), 2.0 / 7, 0.02);
    EXPECT_NEAR(share(1), 1.0 / 7, 0.02);
    EXPECT_NEAR(share(5), 1.0 / 7, 0.02);
    EXPECT_NEAR(share(4) / share(1), 2.0, 0.25);
    // operator[] would add a missing step to the map, but share asks for these four alone, so a
    // size of four means that no other step was drawn.
    EXPECT_EQ(counts.size(), 4u);
    // One candidate needs no draw; none is trapped.
    EXPECT_EQ(Gb25Board::Draw({3}, random), Gb25Board::Dirs[3]);
    // The zero step stands for having nowhere to go, so callers can tell it from the six real
    // steps.
    EXPECT_EQ(Gb25Board::Draw({}, random), RowCol::zero);
}

// Weeds of one cell, and one of two cells (the anchor and the cell below it).
std::vector<std::vector<RowCol>> Gb25Weeds(int singles) {
    // The single weeds take the indexes from 0 up and the pair comes last, so its index equals
    // `singles`.
    std::vector<std::vector<RowCol>> shapes(static_cast<size_t>(singles), std::vector<RowCol>{{0, 0}});
    shapes.push_back({{0, 0}, {1, 0}});
    return shapes;
}

TEST(Gb25RulesTest, DropsRefuseTakenCellsAndOnlyANewAnchorCostsATurn) {
    Gb25Rules rules({2, 3}, Gb25Weeds(2));
    const int pair = 2;
    kit::SeededRandom random(7);
    // Asleep: placements are free and no turn is taken; the insect's cell is refused all the same.
    EXPECT_FALSE(rules.Place(0, {2, 3}).placed) << "a weed on the insect";
    // The sleeping insect's cell is still marked free, so the refusal above comes from the
    // insect's position and not from the cell's state.
    EXPECT_EQ(rules.Board().At({2, 3}), Gb25Cell::Free);
    Gb25Rules::Drop drop = rules.Place(0, {0, 0});
    EXPECT_TRUE(drop.placed);
    EXPECT_FALSE(drop.turn);
    EXPECT_EQ(rules.TakeTurn(random), Gb25Rules::Turn::Asleep);
    EXPECT_EQ(rules.Insect(), (RowCol{2, 3}));

    rules.EggUsed();
    // Waking the insect marks its cell as blocked, like a weed.
    EXPECT_EQ(rules.Board().At({2, 3}), Gb25Cell::Blocked);
    struct Case {
        const char* name;
        int weed;
        RowCol anchor;
        bool placed, turn;
    };
    // The cases share one board and run in this order. Weed 0 already lies on (0,0), so dropping
    // it there again costs nothing, while (0,6) does. Weed 1 is refused twice, then takes (4,0),
    // which is what later stops the pair at (3,0), whose lower cell would be (4,0).
    const Case cases[] = {
        {"the same anchor again: no turn", 0, {0, 0}, true, false},
        {"a new anchor: a turn", 0, {0, 6}, true, true},
        {"onto another weed", 1, {0, 6}, false, false},
        {"a hole", 1, {0, 1}, false, false},
        {"after a refused drop any anchor is new", 1, {4, 0}, true, true},
        {"the pair's lower cell in a hole", pair, {4, 0 + 2}, false, false},
        {"the pair's lower cell on a weed", pair, {3, 0}, false, false},
        {"the pair off the bottom of an odd column", pair, {5, 5}, false, false},
        {"the pair placed", pair, {3, 6}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Gb25Rules::Drop d = rules.Place(c.weed, c.anchor);
        EXPECT_EQ(d.placed, c.placed);
        EXPECT_EQ(d.turn, c.turn);
        if (c.placed) {
            for (RowCol cell : rules.Cells(c.weed)) EXPECT_EQ(rules.Board().At(cell), Gb25Cell::Blocked);
        } else {
            // A refused drop leaves the weed with no cells at all; it does not return to its
            // former place.
            EXPECT_TRUE(rules.Cells(c.weed).empty()) << "back in the tray";
        }
    }
    EXPECT_EQ(rules.Footprint(pair, {3, 6}), (std::vector<RowCol>{{3, 6}, {4, 6}}));
    // The pair's second cell is straight below the anchor in odd columns too, because the step
    // down is not remapped.
    EXPECT_EQ(rules.Footprint(pair, {2, 5}), (std::vector<RowCol>{{2, 5}, {3, 5}}));
    // Lifted, a weed's cells are free again.
    rules.Lift(pair);
    EXPECT_EQ(rules.Board().At({3, 6}), Gb25Cell::Free);
}

TEST(Gb25RulesTest, AnEnclosedInsectIsTrappedAtOnce) {
    // The insect and the cell below it walled in: it could still step, but no edge is in reach.
    std::vector<std::vector<RowCol>> shapes(8, std::vector<RowCol>{{0, 0}});
    Gb25Rules rules({2, 3}, shapes, true);
    // Five of these cells surround (2,3), leaving just (3,3) below it open; the other three close
    // the remaining sides of (3,3). The insect thus keeps a free neighbour, and being trapped has
    // to mean that no edge can be reached.
    const RowCol wall[] = {{1, 3}, {1, 2}, {2, 2}, {1, 4}, {2, 4}, {3, 2}, {3, 4}, {4, 3}};
    kit::SeededRandom random(3);
    // The third constructor argument starts the insect awake, so turns count without EggUsed. The
    // eight drops are made in a row with no TakeTurn between them, which keeps the insect in place
    // while the wall goes up.
    for (int w = 0; w < 8; ++w) ASSERT_TRUE(rules.Place(w, wall[w]).placed) << w;
    EXPECT_EQ(rules.TakeTurn(random), Gb25Rules::Turn::Trapped);
    EXPECT_EQ(rules.State(), Gb25Rules::Escape::Trapped);
    EXPECT_EQ(rules.Insect(), (RowCol{2, 3})) << "a trapped insect does not move";
}

TEST(Gb25RulesTest, AnEscapeResetsTheBoard) {
    Gb25Rules rules({1, 0}, Gb25Weeds(1), true);
    kit::SeededRandom random(5);
    ASSERT_TRUE(rules.Place(0, {3, 3}).placed);
    ASSERT_TRUE(rules.Place(1, {2, 5}).placed);
    // (1,0) is an edge cell whose lower left step leads to (2,-1), so a single turn takes the
    // insect off the board.
    EXPECT_EQ(rules.TakeTurn(random), Gb25Rules::Turn::Escaped);
    EXPECT_TRUE(rules.Board().IsOff(rules.Insect()));
    EXPECT_EQ(rules.Board().At({1, 0}), Gb25Cell::Free) << "it left its cell";
    rules.Reset();
    EXPECT_EQ(rules.State(), Gb25Rules::Escape::Playing);
    EXPECT_EQ(rules.Insect(), (RowCol{1, 0}));
    EXPECT_EQ(rules.Board().At({1, 0}), Gb25Cell::Blocked);
    // (3,5) is the lower cell of the pair anchored at (2,5), so Reset must free whole weeds and
    // not just their anchors.
    for (RowCol c : {RowCol{3, 3}, RowCol{2, 5}, RowCol{3, 5}}) EXPECT_EQ(rules.Board().At(c), Gb25Cell::Free);
    // The weeds' last placements are forgotten: the same anchors cost turns again.
    EXPECT_TRUE(rules.Place(0, {3, 3}).turn);
}

TEST(Gb25RulesTest, CentresAndCellsAgreeWithTheOddColumnShift) {
    // Cells of 90 with gaps of 10 repeat every 100 units. The corner of (1,2) is x = -350 + 200 =
    // -150 and y = 300 - 100 = 200; half a cell further in lies the centre, (-105, 155). The last
    // value moves odd columns by -50 in y, so (1,3) has its centre at 155 - 50 = 105.
    Gb25Geometry g{-350, 300, 90, 90, 10, 10, -50};
    float x = 0, y = 0;
    g.Corner({1, 2}, x, y);
    EXPECT_FLOAT_EQ(x, -150);
    EXPECT_FLOAT_EQ(y, 200);
    g.Centre({1, 2}, x, y);
    EXPECT_FLOAT_EQ(x, -105);
    EXPECT_FLOAT_EQ(y, 155);
    g.Centre({1, 3}, x, y);
    EXPECT_FLOAT_EQ(y, 105) << "odd columns sit lower";
    for (int r = 0; r < Gb25Board::Rows; ++r)
        for (int k = 0; k < Gb25Board::Cols; ++k) {
            g.Centre({r, k}, x, y);
            EXPECT_EQ(g.CellAt(x, y), (RowCol{r, k}));
            // A cell reaches 45 units from its centre, so an offset of 40 stays inside. The loop
            // takes in the holes as well: the conversion is plain arithmetic and doesn't ask
            // whether a cell can be used.
            EXPECT_EQ(g.CellAt(x + 40, y - 40), (RowCol{r, k})) << "anywhere inside the cell";
        }
}

}  // namespace
}  // namespace kesh::gb25
