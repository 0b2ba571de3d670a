/*
 * Exercises the rules of a one-stroke path on a small board written as text. Offer takes a cell
 * and extends the path, cuts it back or leaves it alone, and returns whether anything changed. The
 * path begins at the board's full cell, and Covered holds while the path takes in every usable
 * cell. Cells are written column first, then row, in the literals and in the path text alike.
 */
#include "game/minigames/board/f0a/F0aRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::f0a {
namespace {

// A 4 x 3 board (columns x rows) read row by row: S the start, # blocked, . empty.
F0aRules F0aBoard(const std::vector<std::string>& rows, ItemType templateType = ItemType::empty, size_t keep = 99) {
    std::vector<ItemType> types;
    for (const std::string& row : rows)
        for (char ch : row) types.push_back(ch == 'S' ? ItemType::full : ch == '#' ? ItemType::disable : ItemType::empty);
    // Dropping the tail imitates a level that lists fewer cells than the board has. The size still
    // comes from `rows`, whose strings must be as long as the first.
    if (types.size() > keep) types.resize(keep);
    return F0aRules(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), types, templateType);
}

std::string F0aPathText(const F0aRules& rules) {
    std::string out;
    for (ColRow c : rules.Path()) out += std::to_string(c.col) + std::to_string(c.row) + " ";
    return out;
}

const std::vector<std::string> kF0aRows = {"S..#", "....", "#..."};

TEST(F0aRulesTest, TheLevelSetsTheStartAndTheCounts) {
    F0aRules rules = F0aBoard(kF0aRows);
    ASSERT_TRUE(rules.HeadItem());
    EXPECT_EQ(*rules.HeadItem(), (ColRow{0, 0}));
    // Twelve cells less two blocked ones: the start is counted too.
    EXPECT_EQ(rules.EmptyCount(), 10);
    EXPECT_EQ(F0aPathText(rules), "00 ");
    EXPECT_TRUE(rules.IsFull({0, 0}));
    EXPECT_EQ(rules.TypeOf({3, 0}), ItemType::disable);
    // A level shorter than the board: the rest keep the template's state, outside the counts.
    F0aRules shorter = F0aBoard(kF0aRows, ItemType::disable, 8);
    // Only the two upper rows are given, and one of their cells is blocked: 8 - 1 = 7.
    EXPECT_EQ(shorter.EmptyCount(), 7);
    EXPECT_EQ(shorter.TypeOf({1, 2}), ItemType::disable);
    // No full cell: no path, and nothing is ever added.
    F0aRules headless = F0aBoard({"....", "....", "...."});
    EXPECT_FALSE(headless.HeadItem());
    EXPECT_FALSE(headless.Offer({0, 0}));
    EXPECT_TRUE(headless.Path().empty());
}

TEST(F0aRulesTest, OnlyEmptySideNeighboursOfTheEndAreAdded) {
    struct Case {
        const char* name;
        std::vector<ColRow> offers;
        const char* path;
    };
    // In the clamping case (0, -5) becomes the start itself, which changes nothing, and (-3, 1)
    // becomes (0, 1), a side neighbour of the start, which is added.
    const std::vector<Case> cases = {
        {"right, then down", {{1, 0}, {1, 1}}, "00 10 11 "},
        {"a diagonal is ignored", {{1, 1}}, "00 "},
        {"two cells away is ignored", {{2, 0}}, "00 "},
        {"a blocked cell is ignored", {{1, 0}, {2, 0}, {3, 0}}, "00 10 20 "},
        {"the last cell pressed again changes nothing", {{1, 0}, {1, 0}}, "00 10 "},
        {"off the board is clamped to the edge cell", {{0, -5}, {-3, 1}}, "00 01 "},
        {"a diagonal drag through a side neighbour is taken", {{1, 0}, {1, 1}, {2, 1}, {2, 2}}, "00 10 11 21 22 "},
    };
    for (const Case& c : cases) {
        F0aRules rules = F0aBoard(kF0aRows);
        for (ColRow offer : c.offers) rules.Offer(offer);
        EXPECT_EQ(F0aPathText(rules), c.path) << c.name;
    }
}

TEST(F0aRulesTest, ReturningOverThePathCutsItBack) {
    F0aRules rules = F0aBoard(kF0aRows);
    for (ColRow c : {ColRow{1, 0}, ColRow{1, 1}, ColRow{2, 1}, ColRow{2, 0}}) ASSERT_TRUE(rules.Offer(c));
    // (1, 1) is diagonal to the end (2, 0), so a return to the path need not go through a
    // neighbour. The cell returned to stays as the new end, and those after it are freed.
    EXPECT_TRUE(rules.Offer({1, 1}));
    EXPECT_EQ(F0aPathText(rules), "00 10 11 ");
    EXPECT_EQ(rules.TypeOf({2, 1}), ItemType::empty);
    EXPECT_EQ(rules.TypeOf({2, 0}), ItemType::empty);
    // The freed cells can be walked again; back to the start leaves the start alone.
    EXPECT_TRUE(rules.Offer({2, 1}));
    EXPECT_TRUE(rules.Offer({0, 0}));
    EXPECT_EQ(F0aPathText(rules), "00 ");
    // The start is now the end of the path, so offering it again reports no change.
    EXPECT_FALSE(rules.Offer({0, 0}));
}

TEST(F0aRulesTest, ThePathCoversTheBoardOnlyThroughEveryUsableCell) {
    F0aRules rules = F0aBoard(kF0aRows);
    const std::vector<ColRow> stroke = {{1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 1}, {0, 1}};
    for (size_t i = 0; i < stroke.size(); ++i) {
        // Checked before each step, so the last check sees nine of the ten usable cells and must
        // still be false.
        EXPECT_FALSE(rules.Covered()) << i;
        ASSERT_TRUE(rules.Offer(stroke[i])) << i;
    }
    EXPECT_TRUE(rules.Covered());
    // Going back one cell frees (0, 1), and Covered has to drop with it.
    rules.Offer({1, 1});
    EXPECT_FALSE(rules.Covered());
}

}  // namespace
}  // namespace kesh::f0a
