/*
 * Checks the rules of two puzzles on plain data, with no window or input. In the first, a grid
 * turns a point into a cell number, and the newspaper rules use such numbers to move items between
 * a board and a tray until the wanted ones are on their own cells. In the second, cards are put on
 * the places of pages, and a page passes once right cards fill it. Both rule objects keep their
 * state between calls, so the order of the calls within a test matters.
 */
#include "game/minigames/placement/gb6/Gb6Rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kesh::gb6 {
namespace {

TEST(Gb6Rules, GridCellsAreNumberedRowByRowFromTheTopLeft) {
    const Gb6Grid grid{4, 2, 140, 140};
    struct Case {
        float x, y;
        std::optional<int> cell;
    };
    // The grid is centred on the origin with y upwards, so it spans x from -280 to 280 and y from
    // 140 down to -140. The left and top edges belong to it, the right and bottom ones do not. A
    // point on an inner line goes to the cell right of it or below it: (-280, 0) is in cell 4, the
    // first of the lower row.
    const std::vector<Case> cases{
        {-210, 70, 0}, {210, -70, 7}, {-280, 0, 4}, {0, 140, 2}, {279.9f, -139.9f, 7},
        {280, 0, std::nullopt}, {0, 140.1f, std::nullopt}, {-280.1f, 0, std::nullopt}, {0, -140, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.CellAt(c.x, c.y), c.cell) << c.x << ", " << c.y;
    // Cell 5 is column 1 of row 1: x = -280 + 1.5 x 140 = -70 and y = 140 - 1.5 x 140 = -70.
    EXPECT_FLOAT_EQ(grid.CentreX(5), -70);
    EXPECT_FLOAT_EQ(grid.CentreY(5), -70);
    EXPECT_EQ((Gb6Grid{0, 2, 140, 140}).CellAt(0, 0), std::nullopt) << "an empty grid";
}

// The newspaper: 4 x 2 cells, 1 and 6 forbidden; the tray: 4 x 2; items 0 to 5 belong on cells 0,
// 2, 3, 4, 5 and 7.
const std::vector<Gb6Cell> kGb6Paper{Gb6Cell::AirPort, Gb6Cell::Forbidden, Gb6Cell::AirPort, Gb6Cell::AirPort,
                                     Gb6Cell::AirPort, Gb6Cell::AirPort,   Gb6Cell::Forbidden, Gb6Cell::AirPort};
const std::vector<int> kGb6Own{0, 2, 3, 4, 5, 7};

TEST(Gb6Rules, TheTrayTakesItsListOnlyAsFarAsItHasCells) {
    struct Case {
        const char* name;
        size_t trayCells;
        std::vector<int> list;
        std::vector<int> trayCellOf;  // per item, -1 for nowhere
    };
    // The position in the list is the tray cell, the entry is the item. In the last case 9 and -1
    // name no item, so cells 0 and 1 stay empty; item 2 keeps cell 2 and its repeat is dropped;
    // item 0 still lands in cell 4, as skipped entries do not move later ones up.
    const std::vector<Case> cases{
        {"one a cell", 8, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
        {"a list longer than the tray", 4, {5, 4, 3, 2, 1, 0}, {-1, -1, 3, 2, 1, 0}},
        {"bad and repeated entries", 8, {9, -1, 2, 2, 0}, {4, -1, 2, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        Gb6Newspaper rules(kGb6Paper, std::vector<Gb6Cell>(c.trayCells, Gb6Cell::AirPort), kGb6Own, c.list);
        for (int i = 0; i < rules.Items(); ++i) {
            EXPECT_FALSE(rules.Where(i).onBoard) << c.name << " item " << i;
            EXPECT_EQ(rules.Where(i).cell, c.trayCellOf[static_cast<size_t>(i)]) << c.name << " item " << i;
        }
    }
}

TEST(Gb6Rules, ADroppedItemGoesIntoTheCellUnderItOrBack) {
    using Drop = Gb6Newspaper::Drop;
    Gb6Newspaper rules(kGb6Paper, std::vector<Gb6Cell>(8, Gb6Cell::AirPort), kGb6Own, {0, 1, 2, 3, 4, 5});
    struct Step {
        const char* name;
        int item;
        std::optional<int> board, tray;
        Drop drop;
        bool onBoard;
        int cell;
    };
    // The steps share one set of rules, so each starts from what the earlier ones left. Item 1
    // moves to tray cell 7, which frees tray cell 1 for item 0, and that in turn frees newspaper
    // cell 0 for item 2. A newspaper cell under the item decides alone: forbidden cell 6 sends it
    // back although tray cell 7 is free.
    const std::vector<Step> steps{
        {"a free newspaper cell", 0, 0, std::nullopt, Drop::OnBoard, true, 0},
        {"a forbidden cell keeps its tray cell", 1, 1, std::nullopt, Drop::Back, false, 1},
        {"a full cell", 1, 0, std::nullopt, Drop::Back, false, 1},
        {"the newspaper wins over the tray", 1, 6, 7, Drop::Back, false, 1},
        {"a free tray cell", 1, std::nullopt, 7, Drop::OnTray, false, 7},
        {"a full tray cell", 1, std::nullopt, 2, Drop::Back, false, 7},
        {"off both", 1, std::nullopt, std::nullopt, Drop::Back, false, 7},
        {"from the newspaper back to the tray", 0, std::nullopt, 1, Drop::OnTray, false, 1},
        {"the cell it left is free", 2, 0, std::nullopt, Drop::OnBoard, true, 0},
        {"an item out of range", 6, 2, std::nullopt, Drop::Back, false, -1},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(rules.Put(s.item, s.board, s.tray), s.drop) << s.name;
        // A drop that goes back must also leave the item's recorded place as it was, so the place
        // is checked besides the result.
        EXPECT_EQ(rules.Where(s.item).onBoard, s.onBoard) << s.name;
        EXPECT_EQ(rules.Where(s.item).cell, s.cell) << s.name;
    }
}

TEST(Gb6Rules, TheNewspaperIsDoneWithExactlyTheWantedItemsEachOnItsOwnCell) {
    struct Case {
        const char* name;
        std::vector<int> boardCells;  // per item, -1 to leave it on the tray
        bool done;
    };
    const std::vector<Case> cases{
        {"all six on their own cells", {0, 2, 3, 4, 5, 7}, true},
        {"five on their own cells, the sixth on the tray", {0, 2, 3, 4, 5, -1}, false},
        {"six with two swapped", {0, 2, 3, 4, 7, 5}, false},
        {"none", {-1, -1, -1, -1, -1, -1}, false},
    };
    // Fresh rules for each case, since Put changes them. With two items swapped all six are on the
    // newspaper, so the count alone cannot make it done.
    for (const Case& c : cases) {
        Gb6Newspaper rules(kGb6Paper, std::vector<Gb6Cell>(8, Gb6Cell::AirPort), kGb6Own, {0, 1, 2, 3, 4, 5});
        for (int i = 0; i < 6; ++i)
            if (int cell = c.boardCells[static_cast<size_t>(i)]; cell >= 0) rules.Put(i, cell, std::nullopt);
        EXPECT_EQ(rules.IsDone(6), c.done) << c.name;
    }
}

TEST(Gb6Rules, APagePassesWhenItsPlacesAllHoldRightCards) {
    // Page 0 has 3 places: card 0 is wrong for place 0, cards 1 to 3 right for places 0 to 2.
    // Page 1 has 2 places but must have 4: it never passes.
    Gb6Notes notes({3, 2}, {3, 4}, {{0, 0, false}, {0, 0, true}, {0, 1, true}, {0, 2, true}, {1, 0, true}, {1, 1, true}, {5, 0, true}});
    // Put returns the card it pushes off the place, or -1 when there is none to send back.
    EXPECT_EQ(notes.Put(0), -1);
    EXPECT_EQ(notes.Put(2), -1);
    EXPECT_EQ(notes.Put(3), -1);
    EXPECT_FALSE(notes.PageDone(0)) << "a wrong card holds place 0";
    EXPECT_EQ(notes.Put(1), 0) << "the wrong card is sent back";
    EXPECT_EQ(notes.Holder(0, 0), 1);
    EXPECT_EQ(notes.Put(1), -1) << "put again on its own place";
    EXPECT_TRUE(notes.PageDone(0));
    EXPECT_TRUE(notes.Leave(2));
    EXPECT_FALSE(notes.Leave(2));
    // Card 0 lost its place when card 1 pushed it off, so it has nothing to leave.
    EXPECT_FALSE(notes.Leave(0)) << "it holds no place";
    EXPECT_FALSE(notes.PageDone(0));

    notes.Put(4);
    notes.Put(5);
    EXPECT_FALSE(notes.PageDone(1)) << "too few places";
    EXPECT_EQ(notes.Put(6), -1) << "a card of no page";
    EXPECT_FALSE(notes.PageDone(7));
}

}  // namespace
}  // namespace kesh::gb6
