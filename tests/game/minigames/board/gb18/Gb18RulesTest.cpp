/*
 * Checks the rules of a path-tile board from the bottom up: which sides a tile type opens, how a
 * pointer delta becomes a step, which steps a tile allows, and how the trail of visited cells
 * grows, shrinks and finally counts as clear. The token's position stays with the caller:
 * DragToken takes it in and answers the new one, which must be passed to the next call, while the
 * trail lives inside the rules object. Tests or blocks that need an untouched trail therefore
 * build their own board with Gb18Board, and longer drags go through Gb18Walk.
 */
#include "game/minigames/board/gb18/Gb18Rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kesh::gb18 {
namespace {

using G = GridType;

// The sample board: 5 rows of 7 tiles, 100 units each, its top left corner at (-350, 250); each
// tile's path point is its centre. Side trips: (1,2) left to (1,1), (1,0); (4,1) up to (3,1),
// (2,1); a loop from (3,2) right through (3,3), (3,4) up to (2,4).
const std::vector<G> kGb18Types = {
    G::A1, G::B1, G::A1, G::B1, G::A3, G::A1, G::A3,  //
    G::A1, G::B1, G::C3, G::A1, G::A4, G::B2, G::B2,  //
    G::A3, G::B2, G::B2, G::A2, G::C1, G::A4, G::A2,  //
    G::B2, G::B2, G::C4, G::B1, G::A4, G::A1, G::B2,  //
    G::A2, G::C2, G::A4, G::B1, G::B1, G::B1, G::A4,  //
};
// The start lies in row 2's lane (y = 0) but 80 units left of the board's edge at x = -350, so the
// token has to be pulled in before it reaches a tile. The limits leave the same 80 units on the
// right, where x may run to 430, and match the board's height exactly in y.
constexpr Gb18Point kGb18Start{-430, 0};
constexpr Gb18Point kGb18Min{-430, -250};
constexpr Gb18Point kGb18Max{430, 250};

// Rows count downwards while y grows upwards, hence the minus: (2,6) gives x = -300 + 600 = 300
// and y = 200 - 200 = 0.
Gb18Point Gb18Way(RowCol c) { return {-300.f + 100.f * static_cast<float>(c.col), 200.f - 100.f * static_cast<float>(c.row)}; }

Gb18Rules Gb18Board() {
    std::vector<Gb18Rules::Tile> tiles;
    // The types are listed row by row, so index 9 is row 9 / 7 = 1, column 9 % 7 = 2, the C3 tile
    // that the lane cases use.
    for (int i = 0; i < 35; ++i) tiles.push_back({kGb18Types[static_cast<size_t>(i)], Gb18Way({i / 7, i % 7})});
    return Gb18Rules(5, 7, tiles, {100, 100}, {-350, 250});
}

// Drags the token from `at` through the cells' path points in pointer moves of 4 units, as a
// hand on the path would; answers where it ends.
Gb18Point Gb18Walk(Gb18Rules& rules, Gb18Point at, const std::vector<RowCol>& cells) {
    // The pointer is tracked apart from the token. It advances by the full delta even when the
    // rules refuse the step, so the loop ends for a blocked token too, and the answer shows where
    // that token was left.
    Gb18Point pointer = at;
    for (RowCol c : cells) {
        Gb18Point goal = Gb18Way(c);
        // The clamp shortens the last move to what remains: from x = -430 to -300 there are 32
        // moves of 4 and one of 2.
        while (std::fabs(pointer.x - goal.x) > 0.01f || std::fabs(pointer.y - goal.y) > 0.01f) {
            Gb18Point delta{std::clamp(goal.x - pointer.x, -4.f, 4.f), 0};
            // The pointer finishes x before it starts on y, so each delta lies on one axis. Listed
            // cells should be neighbours in a row or column, or the walk turns a corner that the
            // list doesn't name.
            if (delta.x == 0) delta = {0, std::clamp(goal.y - pointer.y, -4.f, 4.f)};
            pointer = {pointer.x + delta.x, pointer.y + delta.y};
            at = rules.DragToken(at, delta, kGb18Min, kGb18Max);
        }
    }
    return at;
}

// Writes each cell as row and column digits with a space after it, so (2,0), (3,0) reads "20 30 "
// and expected texts need the trailing space. One digit each is enough on a 5 by 7 board.
std::string Gb18TrailText(const Gb18Rules& rules) {
    std::string out;
    for (RowCol c : rules.Trail()) out += std::to_string(c.row) + std::to_string(c.col) + " ";
    return out;
}

TEST(Gb18RulesTest, EachTypeOpensItsSides) {
    struct Case {
        G type;
        const char* sides;  // up, right, down, left
    };
    const std::vector<Case> cases = {{G::A1, ".RD."}, {G::A2, "UR.."}, {G::A3, "..DL"}, {G::A4, "U..L"}, {G::B1, ".R.L"}, {G::B2, "U.D."},
                                     {G::C1, ".RDL"}, {G::C2, "UR.L"}, {G::C3, "U.DL"}, {G::C4, "URD."}, {G::D1, "URDL"}};
    for (const Case& c : cases) {
        Gb18Doors d = DoorsOf(c.type);
        std::string got{d.up ? 'U' : '.', d.right ? 'R' : '.', d.down ? 'D' : '.', d.left ? 'L' : '.'};
        EXPECT_EQ(got, c.sides) << static_cast<int>(c.type);
        EXPECT_EQ(IsOpenInDir(d, RowCol::up), d.up);
        EXPECT_EQ(IsOpenInDir(d, RowCol::left), d.left);
        // A diagonal is none of the four directions and must count as closed, even for D1, which
        // opens all four sides.
        EXPECT_FALSE(IsOpenInDir(d, RowCol{1, 1}));
    }
}

TEST(Gb18RulesTest, AStepRunsAlongTheLargerAxisAndAtMostFour) {
    struct Case {
        Gb18Point delta, step;
    };
    // The smaller component is dropped and the larger one is cut to 4 with its sign kept, so (-2,
    // -9) becomes (0, -4). On a tie x wins: (5, 5) becomes (4, 0).
    for (const Case& c : std::vector<Case>{{{3, 1}, {3, 0}}, {{1, -3}, {0, -3}}, {{10, -2}, {4, 0}}, {{-2, -9}, {0, -4}}, {{5, 5}, {4, 0}},
                                           {{0, 0}, {0, 0}}}) {
        Gb18Point s = DragStep(c.delta);
        EXPECT_FLOAT_EQ(s.x, c.step.x) << c.delta.x << "," << c.delta.y;
        EXPECT_FLOAT_EQ(s.y, c.step.y) << c.delta.x << "," << c.delta.y;
    }
    // The line's 0 to 1 space: (p + 50) x 0.01.
    Gb18Point p = LinePos({-430, 150});
    // (-430 + 50) x 0.01 = -3.8: a point outside the 0 to 1 range is converted as it is, without
    // clamping.
    EXPECT_FLOAT_EQ(p.x, -3.8f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
}

TEST(Gb18RulesTest, CellsUnderPositionsAreClampedToTheBoard) {
    Gb18Rules rules = Gb18Board();
    struct Case {
        Gb18Point p;
        RowCol cell;
    };
    // Cells change at multiples of 100 from the corner: x = -251 is 99 units in and still column
    // 0, x = -249 is 101 in and column 1. The start would be column -1 and x = 430 column 7, so
    // they clamp to 0 and 6.
    for (const Case& c : std::vector<Case>{{{-300, 200}, {0, 0}}, {{-251, 151}, {0, 0}}, {{-249, 149}, {1, 1}}, {{kGb18Start}, {2, 0}},
                                           {{430, 0}, {2, 6}}, {{0, -600}, {4, 3}}, {{0, 600}, {0, 3}}})
        EXPECT_EQ(rules.GetCoord(c.p), c.cell) << c.p.x << "," << c.p.y;
}

TEST(Gb18RulesTest, AtTheStartTheTokenMovesOnlyRightwards) {
    Gb18Rules rules = Gb18Board();
    for (Gb18Point delta : {Gb18Point{0, 4}, Gb18Point{0, -4}, Gb18Point{-4, 0}, Gb18Point{-1, 3}}) {
        Gb18Point at = rules.DragToken(kGb18Start, delta, kGb18Min, kGb18Max);
        EXPECT_FLOAT_EQ(at.x, kGb18Start.x);
        EXPECT_FLOAT_EQ(at.y, kGb18Start.y);
    }
    Gb18Point at = rules.DragToken(kGb18Start, {4, 1}, kGb18Min, kGb18Max);
    EXPECT_FLOAT_EQ(at.x, kGb18Start.x + 4);
    EXPECT_FLOAT_EQ(at.y, kGb18Start.y) << "a diagonal pull moves along x only";
    // At x = -426 the token is still 126 units from the path point of (2,0), too far for that cell
    // to join the trail.
    EXPECT_TRUE(rules.Trail().empty());
}

TEST(Gb18RulesTest, TheTokenKeepsToThePathLanes) {
    Gb18Rules rules = Gb18Board();
    // The trail gets its first cell here, so the cases below don't run in the start state, where
    // it is empty.
    rules.AddWayPoint({2, 0}, Gb18Way({2, 0}));
    // Tile (1,2), C3 (up, down, left open), its path point at (-100, 100).
    struct Case {
        const char* name;
        Gb18Point t, s;
        bool allowed;
    };
    const RowCol c{1, 2};
    // The lane reaches less than 32 units from the path point. Towards the closed right side, x =
    // -69 is 31 past the point and may still step, while -68 is 32 past it and may not. Across the
    // lane the same limit holds: y = 132 for a move to the right and x = -132 for a move down are
    // both 32 off and refused.
    const std::vector<Case> cases = {
        {"right towards the point", {-104, 100}, {4, 0}, true},
        {"right past the point towards the closed side, within the lane", {-69, 110}, {4, 0}, true},
        {"right at the lane's end on the closed side", {-68, 100}, {4, 0}, false},
        {"right off the row's lane", {-104, 132}, {4, 0}, false},
        {"left past the point towards the open side", {-140, 100}, {-4, 0}, true},
        {"up past the point, open", {-100, 140}, {0, 4}, true},
        {"down past the point, open", {-100, 60}, {0, -4}, true},
        {"down off the column's lane", {-132, 90}, {0, -4}, false},
    };
    for (const Case& k : cases) EXPECT_EQ(rules.TryMove(c, k.t, k.s), k.allowed) << k.name;
    // A closed downward side: tile (0,2), A1 (right, down) is open down; (0,3), B1, is not.
    EXPECT_TRUE(rules.TryMove({0, 3}, {0, 169}, {0, -4}));
    // The path point of (0,3) is at y = 200, so 169 is 31 below it and passes, while 168 is 32
    // below it and is stopped by the closed side.
    EXPECT_FALSE(rules.TryMove({0, 3}, {0, 168}, {0, -4}));
}

TEST(Gb18RulesTest, TilesJoinOnlyThroughSidesOpenOnBoth) {
    Gb18Rules rules = Gb18Board();
    struct Case {
        RowCol a, b;
        bool joined;
    };
    // One open side is not enough: (0,1) opens to the right, but (0,2) is closed on its left. A
    // diagonal pair, a cell with itself and a cell off the board are not joined either, though
    // (2,6) does open to the right.
    const std::vector<Case> cases = {{{1, 1}, {1, 2}, true},  {{1, 2}, {1, 1}, true},  {{1, 2}, {1, 3}, false}, {{0, 1}, {0, 2}, false},
                                     {{1, 2}, {2, 3}, false}, {{1, 2}, {1, 2}, false}, {{2, 0}, {3, 0}, true},  {{2, 6}, {2, 7}, false}};
    for (const Case& c : cases) EXPECT_EQ(rules.IsGridConnected(c.a, c.b), c.joined) << c.a.row << c.a.col << "-" << c.b.row << c.b.col;
    // A neighbour reached through a closed side is not added: (2,0) is closed to the right.
    rules.AddWayPoint({2, 0}, Gb18Way({2, 0}));
    rules.AddWayPoint({2, 1}, Gb18Way({2, 1}));
    EXPECT_EQ(Gb18TrailText(rules), "20 ");
    // 49 units from the path point is near enough to join the trail; the 50 tried further down is
    // not.
    rules.AddWayPoint({3, 0}, {Gb18Way({3, 0}).x + 49, Gb18Way({3, 0}).y});
    EXPECT_EQ(Gb18TrailText(rules), "20 30 ");
    // Not near the path point: not yet reached.
    rules.AddWayPoint({4, 0}, {Gb18Way({4, 0}).x, Gb18Way({4, 0}).y + 50});
    EXPECT_EQ(rules.LastCoord(), (RowCol{3, 0}));
}

TEST(Gb18RulesTest, OnlyTheRouteClearsTheBoardAndSideTripsAreWalkedBack) {
    const std::vector<RowCol> route(kGb18Route.begin(), kGb18Route.end());
    {
        Gb18Rules rules = Gb18Board();
        Gb18Point end = Gb18Walk(rules, kGb18Start, route);
        EXPECT_TRUE(rules.IsGameClear()) << Gb18TrailText(rules);
        EXPECT_FLOAT_EQ(end.x, Gb18Way({2, 6}).x);
    }
    {
        // A side trip down from (2,4) into the loop: not clear until walked back, then clear.
        Gb18Rules rules = Gb18Board();
        // The first 15 route cells end at the fork (2,4).
        std::vector<RowCol> toFork(route.begin(), route.begin() + 15);
        Gb18Point at = Gb18Walk(rules, kGb18Start, toFork);
        at = Gb18Walk(rules, at, {{3, 4}, {3, 3}});
        // 15 route cells plus (3,4) and (3,3): both cells of the side trip were really entered.
        EXPECT_EQ(rules.Trail().size(), 17u);
        std::vector<RowCol> rest(route.begin() + 15, route.end());
        // The inner walk runs first and cuts the trail back to the fork; its end position then
        // starts the walk over the rest.
        Gb18Walk(rules, Gb18Walk(rules, at, {{3, 4}, {2, 4}}), rest);
        EXPECT_TRUE(rules.IsGameClear()) << Gb18TrailText(rules);
    }
    {
        // The loop's shortcut reaches the end but is not the route.
        Gb18Rules rules = Gb18Board();
        // Each pair of neighbours here joins through open sides, so the token gets to the end
        // cell. Being clear must thus depend on the cells walked, not just on the last one.
        Gb18Walk(rules, kGb18Start, {{2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {3, 2}, {3, 3}, {3, 4}, {2, 4}, {2, 5}, {1, 5}, {0, 5}, {0, 6},
                                     {1, 6}, {2, 6}});
        EXPECT_EQ(rules.LastCoord(), (RowCol{2, 6}));
        EXPECT_FALSE(rules.IsGameClear());
    }
    {
        // Going back over the trail cuts it back.
        Gb18Rules rules = Gb18Board();
        Gb18Point at = Gb18Walk(rules, kGb18Start, {{2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}});
        // Stepping back onto (4,1) drops (4,2) and does not add (4,1) a second time.
        Gb18Walk(rules, at, {{4, 1}});
        EXPECT_EQ(Gb18TrailText(rules), "20 30 40 41 ");
    }
}

}  // namespace
}  // namespace kesh::gb18
