/*
 * Checks the road puzzle's rules as plain functions, without a window or input. Doors are written
 * as strings of open sides, turned into boards and compared again as text, which keeps the tables
 * readable. The cases go from a single tile's doors and turns, through the road that spreads from
 * the start cell (4, 0), to the test that decides whether the targets are met.
 */
#include "game/minigames/board/gg19/Gg19Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::gg19 {
namespace {

// Doors written as the open sides among "URDL" ("." for none).
Gg19Doors Gg19D(const std::string& sides) {
    // The four flags go in the order up, right, down, left, the same order Gg19Text reads them
    // back in.
    return {sides.find('U') != std::string::npos, sides.find('R') != std::string::npos, sides.find('D') != std::string::npos,
            sides.find('L') != std::string::npos};
}

// Sides come out in URDL order whatever order they were written in, so expected texts must say
// "DL", not "LD".
std::string Gg19Text(const Gg19Doors& d) {
    std::string out;
    for (size_t i = 0; i < 4; ++i)
        if (d[i]) out += "URDL"[i];
    return out.empty() ? "." : out;
}

// A 5 x 5 board from rows of door strings (space separated).
std::vector<Gg19Doors> Gg19Board(const std::vector<std::string>& rows) {
    std::vector<Gg19Doors> doors;
    for (const std::string& row : rows) {
        // Tiles must be separated by exactly one space: a second one gives an empty piece, which
        // becomes an extra tile without doors and shifts the rest of the board.
        size_t at = 0;
        while (at < row.size()) {
            size_t end = row.find(' ', at);
            if (end == std::string::npos) end = row.size();
            doors.push_back(Gg19D(row.substr(at, end - at)));
            at = end + 1;
        }
    }
    return doors;
}

// Cells appear in the set's order, by row and then column, not in the order the search reached
// them. Each is two digits run together, so (4, 1) reads "41".
std::string Gg19RoadText(const std::set<RowCol>& road) {
    std::string out;
    for (RowCol c : road) out += std::to_string(c.row) + std::to_string(c.col) + " ";
    return out;
}

TEST(Gg19RulesTest, TypesTurnsAndStartAngles) {
    struct Case {
        GridType type;
        const char* doors;
        const char* once;
    };
    for (const Case& c : std::vector<Case>{{GridType::One, "U", "R"}, {GridType::Two, "UR", "RD"}, {GridType::Three, "UD", "RL"}}) {
        Gg19Doors d = DoorsOf(c.type);
        EXPECT_EQ(Gg19Text(d), c.doors);
        EXPECT_EQ(Gg19Text(Turned(d)), c.once);
        EXPECT_EQ(Turned(Turned(Turned(Turned(d)))), d) << "four turns are the identity";
    }
    // The left side wraps round to up, the one step that goes from the last flag to the first.
    EXPECT_EQ(Gg19Text(Turned(Gg19D("L"))), "U");
    struct Angle {
        float z;
        int turns;
        const char* twoDoors;
    };
    // The expected counts follow (360 - z) / 90: 90 gives three turns, taking UR through RD and DL
    // to UL, and -90 gives five, which leaves the same doors as one. An angle a hair under 180
    // must still count as two.
    for (const Angle& a : std::vector<Angle>{{270, 1, "RD"}, {180, 2, "DL"}, {90, 3, "UL"}, {0, 4, "UR"}, {179.99998f, 2, "DL"}, {-90, 5, "RD"}}) {
        EXPECT_EQ(StartTurns(a.z), a.turns) << a.z;
        EXPECT_EQ(Gg19Text(StartDoors(GridType::Two, a.z)), a.twoDoors) << a.z;
    }
    const Gg19Doors d = Gg19D("UL");
    EXPECT_TRUE(IsOpenInDir(d, RowCol::up));
    EXPECT_TRUE(IsOpenInDir(d, RowCol::left));
    EXPECT_FALSE(IsOpenInDir(d, RowCol::right));
    // A diagonal is no side at all, so it is closed even though both up and left are open.
    EXPECT_FALSE(IsOpenInDir(d, RowCol{-1, -1}));
}

TEST(Gg19RulesTest, TheRoadRunsOnlyThroughFacingDoors) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        const char* road;
    };
    // Rows run from top to bottom, so the start is the first tile of the last string. In the
    // second case (4, 0) opens right but (4, 1) only opens up, so the road ends at once.
    const std::vector<Case> cases = {
        {"the start alone, whatever its doors", {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}, "40 "},
        {"one open door is not enough", {". . . . .", ". . . . .", ". . . . .", ". . . . .", "R U . . ."}, "40 "},
        {"both doors facing join", {". . . . .", ". . . . .", ". . . . .", ". . . . .", "R LR L . ."}, "40 41 42 "},
        {"up a column and round a bend", {". . . . .", ". . . . .", "D . . . .", "UD . . . .", "UR LR L . ."}, "20 30 40 41 42 "},
        {"off the board's edge is nothing", {". . . . .", ". . . . .", ". . . . .", ". . . . .", "LD . . . ."}, "40 "},
        // A closed ring of four tiles reached from the start: each cell once, and the search ends.
        {"a ring", {". . . . .", ". . . . .", ". . . . .", "RD LD . . .", "URD UL . . ."}, "30 31 40 41 "},
    };
    for (const Case& c : cases) EXPECT_EQ(Gg19RoadText(Gg19Road(5, 5, Gg19Board(c.rows))), c.road) << c.name;
}

TEST(Gg19RulesTest, TargetsCountOnlyOnTheirCellsOnTheRoad) {
    const std::set<RowCol> road = {{4, 0}, {4, 1}, {3, 1}};
    struct Case {
        const char* name;
        std::vector<Gg19Target> targets;
        bool clear;
    };
    // Both cells of a target must agree and that cell must be on the road. The third case has two
    // tiles on each other's cells, so it fails although both cells are on the road; an empty list
    // passes.
    const std::vector<Case> cases = {
        {"both on their cells on the road", {{{4, 1}, {4, 1}}, {{3, 1}, {3, 1}}}, true},
        {"on its cell, but the cell is off the road", {{{4, 1}, {4, 1}}, {{2, 2}, {2, 2}}}, false},
        {"its cell is on the road, another tile stands there", {{{4, 1}, {3, 1}}, {{3, 1}, {4, 1}}}, false},
        {"no targets", {}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Gg19Clear(road, c.targets), c.clear) << c.name;
}

}  // namespace
}  // namespace kesh::gg19
