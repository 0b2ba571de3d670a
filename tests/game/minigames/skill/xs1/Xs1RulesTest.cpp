/*
 * Checks the rules of a 3 x 3 lights puzzle in which a press flips a cell and its direct
 * neighbours, and the board is solved when all nine are lit. Boards are written as text: FromRows
 * builds the rules from it and LightRows turns them back for comparison. The first test plays
 * given presses; the second checks that a scramble, made from a seed and a press count, can be
 * undone by its own presses.
 */
#include "game/minigames/skill/xs1/Xs1Rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kesh::xs1 {
namespace {

using kit::RowCol;

// The lights as three rows, '#' on and '.' off.
std::string LightRows(const Xs1Rules& rules) {
    std::string out;
    for (int r = 0; r < Xs1Rules::Size; ++r) {
        if (r) out += '/';
        for (int c = 0; c < Xs1Rules::Size; ++c) out += rules.Lit({r, c}) ? '#' : '.';
    }
    return out;
}

// Reads the cells row by row, the order LightRows writes them in. The slashes are skipped, so nine
// cells must remain for a full board.
Xs1Rules FromRows(const std::string& rows) {
    std::vector<bool> lit;
    for (char ch : rows)
        if (ch != '/') lit.push_back(ch == '#');
    return Xs1Rules(lit);
}

TEST(Xs1RulesTest, PressTable) {
    struct Case {
        const char* name;
        const char* before;
        std::vector<RowCol> presses;
        const char* after;
        bool solved;
    };
    const Case cases[] = {
        {"corner flips three", "###/###/###", {{0, 0}}, "..#/.##/###", false},
        {"edge flips four", "###/###/###", {{0, 1}}, ".../#.#/###", false},
        {"centre flips five", "###/###/###", {{1, 1}}, "#.#/.../#.#", false},
        {"far corner", "###/###/###", {{2, 2}}, "###/##./#..", false},
        {"a press undoes itself", "###/###/###", {{1, 2}, {1, 2}}, "###/###/###", true},
        {"order does not matter", "#.#/.../#.#", {{0, 0}, {1, 1}, {0, 0}}, "###/###/###", true},
        {"off the grid changes nothing", "#../.../...", {{3, 0}, {0, -1}}, "#../.../...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Xs1Rules rules = FromRows(c.before);
        // Press answers whether the cell was on the grid, not whether the board is solved.
        for (RowCol p : c.presses) EXPECT_EQ(rules.Press(p), p.row >= 0 && p.row < 3 && p.col >= 0 && p.col < 3);
        EXPECT_EQ(LightRows(rules), c.after);
        EXPECT_EQ(rules.IsSolved(), c.solved);
    }
    // A board built without arguments is the goal itself, all lit.
    EXPECT_TRUE(Xs1Rules().IsSolved());
    EXPECT_EQ(Xs1Rules().LitCount(), 9);
}

TEST(Xs1RulesTest, ScrambleIsSolvable) {
    struct Case {
        uint32_t seed;
        int count;
        std::vector<RowCol> presses;
        const char* lights;
    };
    // Seed 61 from the full board: {1,1} gives #.#/.../#.#, {2,0} gives #.#/#../.##, {1,0} gives
    // ..#/.#./### and {1,2} gives .../..#/##.
    const Case cases[] = {
        // The sample game's seed: its solving script presses these four cells.
        {61, 4, {{1, 1}, {2, 0}, {1, 0}, {1, 2}}, ".../..#/##."},
        {1, 4, {{0, 0}, {2, 0}, {1, 2}, {0, 1}}, nullptr},
        {7, 1, {{2, 2}}, "###/##./#.."},
        {7, 0, {{2, 2}}, nullptr},  // at least one press
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        EXPECT_EQ(Xs1Rules::ScramblePresses(c.seed, c.count), c.presses);
        Xs1Rules rules = Xs1Rules::Scrambled(c.seed, c.count);
        if (c.lights) {
            EXPECT_EQ(LightRows(rules), c.lights);
        }
        EXPECT_FALSE(rules.IsSolved());
        // Two flips of a light cancel, so repeating the scramble's presses restores the full
        // board, in whatever order they come.
        for (RowCol p : c.presses) rules.Press(p);
        EXPECT_TRUE(rules.IsSolved());
    }
    // Every seed and count: distinct cells, never solved, and the solver finds the way back.
    for (uint32_t seed = 0; seed < 12; ++seed) {
        for (int count = 1; count <= 8; ++count) {
            auto presses = Xs1Rules::ScramblePresses(seed, count);
            ASSERT_EQ(presses.size(), static_cast<size_t>(count));
            // A repeated cell would cancel itself: two presses on one cell would leave the board
            // solved, and the solution would be shorter than the count.
            std::set<RowCol> distinct(presses.begin(), presses.end());
            ASSERT_EQ(distinct.size(), presses.size());
            Xs1Rules rules = Xs1Rules::Scrambled(seed, count);
            ASSERT_FALSE(rules.IsSolved()) << seed << " " << count;
            auto solution = rules.Solution();
            EXPECT_EQ(solution.size(), presses.size());  // 3 x 3 presses are independent: the scramble is the only way
            for (RowCol p : solution) rules.Press(p);
            ASSERT_TRUE(rules.IsSolved()) << seed << " " << count;
        }
    }
}

}  // namespace
}  // namespace kesh::xs1
