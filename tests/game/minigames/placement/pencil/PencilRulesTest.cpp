/*
 * Plays short scripts of pencil moves on a board three columns wide and two rows high. A table
 * case gives the forbidden cells, the steps and the expected end state. The loop builds fresh
 * rules for it, runs the steps in order, then compares the whole board, drawn as a string, and the
 * packed flag. Because a case shares nothing with the one before it, cases can be added or
 * reordered freely.
 */
#include "game/minigames/placement/pencil/PencilRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::pencil {
namespace {

using kit::ColRow;

// The board's owners row by row: the pencil's number, '.' free.
std::string PencilRow(const PencilRules& rules) {
    std::string out;
    for (int r = 0; r < rules.Rows(); ++r)
        for (int c = 0; c < rules.Cols(); ++c) {
            // A negative occupant means nobody covers the cell, so an uncovered forbidden cell
            // also prints as '.', as in "00.111".
            int at = rules.OccupantOf({c, r});
            out += at < 0 ? '.' : static_cast<char>('0' + at);
        }
    return out;
}

TEST(PencilRulesTest, PlacementTable) {
    enum Op { Place, Lift, Restore, Remove };
    struct Step {
        Op op;
        int pencil;
        std::vector<ColRow> cells;
        // Compared for Place and Restore; Lift and Remove are called without a check, so their
        // value here has no effect.
        bool ok;
    };
    struct Case {
        const char* name;
        // One flag per cell, row by row: a 1 at index 4 is column 1 of row 1, since 1 * 3 + 1 = 4.
        // An empty list forbids nothing.
        std::vector<int> forbidden;
        std::vector<Step> steps;
        const char* board;
        bool packed;
    };
    const std::vector<ColRow> top{{0, 0}, {1, 0}, {2, 0}}, bottom{{0, 1}, {1, 1}, {2, 1}};
    const Case cases[] = {
        {"a pencil on free cells", {}, {{Place, 0, top, true}}, "000...", false},
        {"a point off the board", {}, {{Place, 0, {{1, 0}, {2, 0}, {3, 0}}, false}}, "......", false},
        {"an occupied cell", {}, {{Place, 0, top, true}, {Place, 1, {{2, 0}, {2, 1}}, false}}, "000...", false},
        {"a forbidden cell", {0, 0, 0, 0, 1, 0}, {{Place, 0, bottom, false}}, "......", false},
        {"the same cell twice", {}, {{Place, 0, {{0, 0}, {0, 0}}, false}}, "......", false},
        {"lifted and restored", {}, {{Place, 0, top, true}, {Lift, 0, {}, true}, {Restore, 0, {}, true}}, "000...", false},
        {"restored over a cell taken meanwhile goes",
         {},
         {{Place, 0, top, true}, {Lift, 0, {}, true}, {Place, 1, {{2, 0}}, true}, {Restore, 0, {}, false}},
         "..1...",
         false},
        {"moved on the board", {}, {{Place, 0, top, true}, {Place, 0, bottom, true}}, "...000", false},
        {"removed to the tray", {}, {{Place, 0, top, true}, {Remove, 0, {}, true}, {Restore, 0, {}, false}}, "......", false},
        {"the last free cell packs it", {}, {{Place, 0, top, true}, {Place, 1, bottom, true}}, "000111", true},
        {"a forbidden cell is never packed", {0, 0, 1, 0, 0, 0}, {{Place, 0, {{0, 0}, {1, 0}}, true}, {Place, 1, bottom, true}}, "00.111",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PencilRules rules(3, 2, c.forbidden);
        for (const Step& s : c.steps) {
            switch (s.op) {
                case Place: EXPECT_EQ(rules.Place(s.pencil, s.cells), s.ok); break;
                case Lift: rules.Lift(s.pencil); break;
                case Restore: EXPECT_EQ(rules.Restore(s.pencil), s.ok); break;
                case Remove: rules.Remove(s.pencil); break;
            }
        }
        // Checked after the last step, so a refused step must also have left no partial pencil
        // behind.
        EXPECT_EQ(PencilRow(rules), c.board);
        EXPECT_EQ(rules.IsPacked(), c.packed);
    }
}

}  // namespace
}  // namespace kesh::pencil
