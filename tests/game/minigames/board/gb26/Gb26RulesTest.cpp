#include "game/minigames/board/gb26/Gb26Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::gb26 {
namespace {

using C = ColorType;

// 100-unit cells, the top left corner at (-250, 300): cell (r, c) centred on (-200 + 100 c, 250 - 100 r).
Gb26Board Gb26Start() {
    Gb26Board board({100, 100}, {-250, 300});
    board.InitMap();
    return board;
}

Gb26Point Gb26Centre(RowCol c) { return {-200.f + 100.f * static_cast<float>(c.col), 250.f - 100.f * static_cast<float>(c.row)}; }

// The fixed pieces, each with its colour, turned to the arrows given (1, 2, 3, 5, 4, 10).
std::vector<Gb26Fixed> Gb26Pieces(std::array<int, 6> dirs) {
    return {{1, C::Red, dirs[0]}, {2, C::Pink, dirs[1]}, {3, C::Green, dirs[2]}, {5, C::Yellow, dirs[3]}, {4, C::Blue, dirs[4]}, {10, C::None, dirs[5]}};
}
const std::vector<Gb26Mirror> kGb26Mirrors = {{6, C::None, 1}, {7, C::None, -1}, {8, C::None, 1}};

// The solution: mirrors 6 on (0, 3), 7 on (3, 3), 8 on (5, 0); the pieces turned left, left,
// left, right, up.
Gb26Board Gb26Solved() {
    Gb26Board board = Gb26Start();
    board.UpdateMap({0, 3}, 6);
    board.UpdateMap({3, 3}, 7);
    board.UpdateMap({5, 0}, 8);
    return board;
}
const std::array<int, 6> kGb26SolvedDirs{1, 1, 1, 3, 2, 0};

std::string Gb26Ids(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += std::to_string(id) + " ";
    return out;
}

TEST(Gb26RulesTest, ArrowsAndMirrorTurns) {
    struct Arrow {
        int direction;
        RowCol d;
    };
    for (const Arrow& a : std::vector<Arrow>{{0, RowCol::down}, {1, RowCol::left}, {2, RowCol::up}, {3, RowCol::right}, {4, RowCol::down}, {-1, RowCol::down}})
        EXPECT_EQ(ArrowOf(a.direction), a.d) << a.direction;
    struct Turn {
        RowCol in;
        int slant;
        RowCol out;
    };
    const std::vector<Turn> turns = {{RowCol::right, 1, RowCol::down}, {RowCol::up, 1, RowCol::left},  {RowCol::down, 1, RowCol::right},
                                     {RowCol::left, 1, RowCol::up},    {RowCol::right, -1, RowCol::up}, {RowCol::down, -1, RowCol::left},
                                     {RowCol::up, -1, RowCol::right},  {RowCol::left, -1, RowCol::down}};
    for (const Turn& t : turns) EXPECT_EQ(MirrorTurn(t.in, t.slant), t.out) << t.in.row << t.in.col << " by " << t.slant;
    // The line renderers' space: (p + 50) x 0.01.
    Gb26Point l = LinePos({-200, 250});
    EXPECT_FLOAT_EQ(l.x, -1.5f);
    EXPECT_FLOAT_EQ(l.y, 3.0f);
}

TEST(Gb26RulesTest, CellsOfPositions) {
    Gb26Board board = Gb26Start();
    struct Case {
        Gb26Point p;
        RowCol clamped;
        bool onBoard;
    };
    const std::vector<Case> cases = {{{-200, 250}, {0, 0}, true}, {{249, -299}, {5, 4}, true}, {{-249, 299}, {0, 0}, true},
                                     {{400, 0}, {3, 4}, false},   {{0, -500}, {5, 2}, false},  {{-300, 250}, {0, 0}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(board.GetCoord(c.p), c.clamped) << c.p.x << "," << c.p.y;
        EXPECT_EQ(board.CellAt(c.p).has_value(), c.onBoard) << c.p.x << "," << c.p.y;
    }
    Gb26Point half = board.GetHalfGridPosByDir(RowCol::down);
    EXPECT_FLOAT_EQ(half.x, 0);
    EXPECT_FLOAT_EQ(half.y, -50);
}

TEST(Gb26RulesTest, MirrorsTakeTheirStartCellsAndOffTheBoardNone) {
    Gb26Board board = Gb26Start();
    // On a free cell: written; on a fixed piece's cell: refused; off the board: no cell.
    auto a = board.PlaceStart(6, Gb26Centre({2, 1}));
    ASSERT_TRUE(a);
    EXPECT_EQ(board.GetValue({2, 1}), 6);
    EXPECT_FALSE(board.PlaceStart(7, Gb26Centre({3, 4})));
    EXPECT_EQ(board.GetValue({3, 4}), 1);
    auto off = board.PlaceStart(8, {400, -50});
    EXPECT_FALSE(off);
    // Lifting the mirror that holds no cell leaves the piece on the nearest (clamped) cell alone.
    board.Lift(off, 8);
    EXPECT_EQ(board.GetValue(board.GetCoord({400, -50})), 1);
    board.Lift(a, 6);
    EXPECT_EQ(board.GetValue({2, 1}), 0);
}

TEST(Gb26RulesTest, TheSolutionLightsTheSixInOrder) {
    Gb26Board board = Gb26Solved();
    Gb26Beam beam = board.Trace(Gb26Pieces(kGb26SolvedDirs), kGb26Mirrors);
    EXPECT_EQ(Gb26Ids(beam.points), "1 2 3 5 4 10 ");
    EXPECT_TRUE(IsGameClear(beam.points));
    ASSERT_TRUE(beam.endPos);
    EXPECT_FLOAT_EQ(beam.endPos->x, Gb26Centre({0, 1}).x);
    // Red from the source by the mirror on (3, 3) down to piece 2, whose pink starts there.
    const auto& red = beam.lines[static_cast<size_t>(C::Red)];
    ASSERT_EQ(red.size(), 5u);
    EXPECT_FLOAT_EQ(red.front().x, Gb26Centre({3, 4}).x);
    EXPECT_FLOAT_EQ(red.back().y, Gb26Centre({5, 3}).y);
    EXPECT_FLOAT_EQ(beam.lines[static_cast<size_t>(C::Pink)].front().x, Gb26Centre({5, 3}).x);
    // Blue runs from piece 4 by the mirror on (0, 3) to 10, then on down to piece 3, lit before.
    const auto& blue = beam.lines[static_cast<size_t>(C::Blue)];
    ASSERT_GE(blue.size(), 4u);
    EXPECT_FLOAT_EQ(blue.front().y, Gb26Centre({1, 3}).y);
    EXPECT_FLOAT_EQ(blue.back().x, Gb26Centre({5, 1}).x);
    EXPECT_FLOAT_EQ(blue.back().y, Gb26Centre({5, 1}).y);
}

TEST(Gb26RulesTest, WhereTheBeamEnds) {
    struct Case {
        const char* name;
        std::array<int, 6> dirs;
        std::vector<std::pair<RowCol, int>> mirrors;
        const char* points;
        Gb26Point end;  // the last point of the last colour drawn
        C lastColour;
    };
    const std::vector<Case> cases = {
        // The source turned right leaves the board straight from its own cell: it ends at its centre.
        {"off the board from a piece", {3, 0, 0, 0, 0, 0}, {}, "1 ", Gb26Centre({3, 4}), C::Red},
        // Down from the source over two free cells: it ends on the board's lower edge.
        {"off the board from a free cell", {0, 0, 0, 0, 0, 0}, {}, "1 ", {Gb26Centre({5, 4}).x, Gb26Centre({5, 4}).y - 50}, C::Red},
        // The source left to 5, 5 right back into 1, which was lit: the beam ends at its centre.
        {"back into a lit piece", {1, 0, 0, 3, 0, 0}, {}, "1 5 ", Gb26Centre({3, 4}), C::Yellow},
        // A mirror (+1) on (4, 4) turns the downward beam right, off the board from its cell.
        {"off the board from a mirror", {0, 0, 0, 0, 0, 0}, {{{4, 4}, 6}}, "1 ", Gb26Centre({4, 4}), C::Red},
    };
    for (const Case& c : cases) {
        Gb26Board board = Gb26Start();
        for (auto [cell, id] : c.mirrors) board.UpdateMap(cell, id);
        Gb26Beam beam = board.Trace(Gb26Pieces(c.dirs), kGb26Mirrors);
        EXPECT_EQ(Gb26Ids(beam.points), c.points) << c.name;
        const auto& line = beam.lines[static_cast<size_t>(c.lastColour)];
        ASSERT_FALSE(line.empty()) << c.name;
        EXPECT_FLOAT_EQ(line.back().x, c.end.x) << c.name;
        EXPECT_FLOAT_EQ(line.back().y, c.end.y) << c.name;
        EXPECT_FALSE(IsGameClear(beam.points)) << c.name;
    }
}

TEST(Gb26RulesTest, OnlyTheSixInTheirOrderSolve) {
    struct Case {
        std::vector<int> points;
        bool clear;
    };
    const std::vector<Case> cases = {{{1, 2, 3, 5, 4, 10}, true},    {{1, 2, 3, 4, 5, 10}, false}, {{1, 2, 3, 5, 4}, false},
                                      {{1, 2, 3, 5, 4, 10, 11}, false}, {{}, false},                 {{1, 2, 3, 5, 4, 9}, false}};
    for (const Case& c : cases) EXPECT_EQ(IsGameClear(c.points), c.clear) << Gb26Ids(c.points);
    // A seventh fixed piece in the beam's way: the six are lit, in order, yet it is no solution.
    Gb26Board board = Gb26Solved();
    board.UpdateMap({3, 2}, 11);
    std::vector<Gb26Fixed> pieces = Gb26Pieces(kGb26SolvedDirs);
    pieces.push_back({11, C::None, 3});
    Gb26Beam beam = board.Trace(pieces, kGb26Mirrors);
    EXPECT_FALSE(IsGameClear(beam.points)) << Gb26Ids(beam.points);
}

}  // namespace
}  // namespace kesh::gb26
