#include "game/minigames/board/gg24/Gg24Rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kesh::gg24 {
namespace {

using T = GG24CellType;

// A row of cells 100 apart: ro a b c rg, with a second goal rg2 joined to c, and bo d bg2 bg below.
// Fixed pieces: ro-a (0), b-c (1), c-rg (2), c-rg2 (3), bo-d (4), d-bg (5), d-bg2 (6).
struct Gg24Fixture {
    std::vector<Gg24Cell> cells;
    std::vector<Gg24Piece> pieces;

    int Cell(const std::string& id, T type, int cls, float x, float y) {
        cells.push_back({id, type, cls, true, {x, y}, {}});
        return static_cast<int>(cells.size()) - 1;
    }
    int Join(std::vector<int> ends) {
        pieces.push_back({ends});
        int p = static_cast<int>(pieces.size()) - 1;
        for (int c : ends) cells[static_cast<size_t>(c)].lines.push_back(p);
        return p;
    }
    void Lift(int p) {
        for (int c : pieces[static_cast<size_t>(p)].cells) {
            auto& lines = cells[static_cast<size_t>(c)].lines;
            lines.erase(std::remove(lines.begin(), lines.end(), p), lines.end());
            cells[static_cast<size_t>(c)].idle = true;
        }
        pieces[static_cast<size_t>(p)].cells.clear();
    }
};

Gg24Fixture Gg24Board() {
    Gg24Fixture f;
    int ro = f.Cell("ro", T::Origin, 0, 0, 0), a = f.Cell("a", T::Cell, 0, 100, 0), b = f.Cell("b", T::Cell, 0, 200, 0);
    int c = f.Cell("c", T::Cell, 1, 300, 0), rg = f.Cell("rg", T::Goal, 0, 400, 0), rg2 = f.Cell("rg2", T::Goal, 0, 300, 100);
    int bo = f.Cell("bo", T::Origin, 0, 0, -200), d = f.Cell("d", T::Cell, 1, 100, -200), bg = f.Cell("bg", T::Goal, 0, 200, -200);
    int bg2 = f.Cell("bg2", T::Goal, 0, 100, -300);
    f.Join({ro, a});
    f.Join({b, c});
    f.Join({c, rg});
    f.Join({c, rg2});
    f.Join({bo, d});
    f.Join({d, bg});
    f.Join({d, bg2});
    return f;
}

std::string Gg24Ids(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += id + " ";
    return out;
}

TEST(Gg24RulesTest, OnlyFreeCellsOfTheRightClassTakeALoosePiece) {
    Gg24Fixture f = Gg24Board();
    struct Case {
        const char* name;
        Gg24Point p0, p1;
        int posType;
        int c0, c1;  // -1: refused
    };
    const std::vector<Case> cases = {
        {"two free cells of class 0", {100, 0}, {200, 0}, 0, 1, 2},
        {"ends within 40 on both axes", {139, 39}, {161, -39}, 0, 1, 2},
        {"an end 40 away is too far", {140, 0}, {200, 0}, 0, -1, -1},
        {"an origin is refused", {0, 0}, {100, 0}, 0, -1, -1},
        {"a goal is refused", {300, 0}, {400, 0}, 2, -1, -1},
        {"class 1 cells for a class 0 piece", {200, 0}, {300, 0}, 0, -1, -1},
        {"class 1 piece on one class 0 cell", {200, 0}, {300, 0}, 1, -1, -1},
        {"any class for a class 2 piece", {200, 0}, {300, 0}, 2, 2, 3},
    };
    for (const Case& c : cases) {
        auto place = Gg24FindPlace(f.cells, c.p0, c.p1, c.posType);
        EXPECT_EQ(place ? place->first : -1, c.c0) << c.name;
        EXPECT_EQ(place ? place->second : -1, c.c1) << c.name;
    }
    // A covered cell is refused; a later cell within reach replaces an earlier one.
    f.cells[2].idle = false;
    EXPECT_FALSE(Gg24FindPlace(f.cells, {100, 0}, {200, 0}, 0));
    f.Cell("a-twin", T::Cell, 0, 110, 10);
    f.cells[2].idle = true;
    auto twin = Gg24FindPlace(f.cells, {105, 5}, {200, 0}, 0);
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->first, 10);
}

TEST(Gg24RulesTest, TheNetworksFloodFromTheirOriginsAndBlueWinsSharedPieces) {
    Gg24Fixture f = Gg24Board();
    Gg24Networks n = Gg24Fill(f.cells, f.pieces, 0, 6);
    EXPECT_EQ(Gg24Ids(n.red), "ro a ");
    EXPECT_EQ(Gg24Ids(n.blue), "bo d bg bg2 ");
    EXPECT_FALSE(Gg24Clear(n));
    // The loose piece a-b joins red to both its goals, but blue still lacks nothing: solved.
    const int ab = f.Join({1, 2});
    n = Gg24Fill(f.cells, f.pieces, 0, 6);
    EXPECT_EQ(Gg24Ids(n.red), "ro a b c rg rg2 ");
    EXPECT_TRUE(Gg24Clear(n));
    EXPECT_EQ(n.colours[static_cast<size_t>(ab)], Gg24Colour::Red);
    EXPECT_EQ(n.colours[4], Gg24Colour::Blue);
    // A piece joining c to d is reached by both: blue, filled second, wins it.
    const int cd = f.Join({3, 7});
    n = Gg24Fill(f.cells, f.pieces, 0, 6);
    EXPECT_EQ(n.colours[static_cast<size_t>(cd)], Gg24Colour::Blue);
    EXPECT_EQ(n.colours[static_cast<size_t>(ab)], Gg24Colour::Blue);
    // Lifting the piece that carried red to its goals breaks them at once.
    f.Lift(cd);
    f.Lift(ab);
    n = Gg24Fill(f.cells, f.pieces, 0, 6);
    EXPECT_EQ(Gg24Ids(n.red), "ro a ");
    EXPECT_EQ(n.colours[1], Gg24Colour::White);
    EXPECT_FALSE(Gg24Clear(n));
}

TEST(Gg24RulesTest, RedGoalsAloneDoNotSolveAndSharedIdsCountOnce) {
    struct Case {
        std::vector<std::string> red, blue;
        bool clear;
    };
    const std::vector<Case> cases = {{{"ro", "rg", "rg2"}, {"bo"}, false},
                                     {{"ro", "rg", "rg2"}, {"bo", "bg"}, false},
                                     {{"ro", "rg2"}, {"bo", "bg", "bg2"}, false},
                                     {{"ro", "rg", "rg2"}, {"bo", "bg2", "bg"}, true}};
    for (const Case& c : cases) EXPECT_EQ(Gg24Clear({c.red, c.blue, {}}), c.clear) << Gg24Ids(c.red) << "/ " << Gg24Ids(c.blue);
    // Two cells of one id: the fill enters the first only, so the second's pieces stay white.
    Gg24Fixture f;
    int ro = f.Cell("ro", T::Origin, 0, 0, 0), x1 = f.Cell("x", T::Cell, 0, 100, 0), x2 = f.Cell("x", T::Cell, 0, 200, 0);
    int y = f.Cell("y", T::Cell, 0, 300, 0);
    f.Join({ro, x1});
    f.Join({ro, x2});
    int beyond = f.Join({x2, y});
    Gg24Networks n = Gg24Fill(f.cells, f.pieces, ro, -1);
    EXPECT_EQ(Gg24Ids(n.red), "ro x ");
    EXPECT_EQ(n.colours[static_cast<size_t>(beyond)], Gg24Colour::White);
}

}  // namespace
}  // namespace kesh::gg24
