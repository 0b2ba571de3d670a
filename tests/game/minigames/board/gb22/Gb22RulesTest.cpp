/*
 * Checks a chase on a graph of nodes: the map says which of eight directions lead on from a node,
 * and the rules use it to move one kid and two wolves. A press names a button slot, which leads to
 * a direction; the kid walks that link first, then each wolf with a straight unbroken path to the
 * kid's new node takes one step along it. A turn may end in a catch, after which NewGame puts the
 * pieces back, or at the exit, after which presses do nothing. Directions run clockwise from 0 for
 * up, so 2 is right and 4 is down.
 */
#include "game/minigames/board/gb22/Gb22Rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kesh::gb22 {
namespace {

TEST(Gb22RulesTest, TheMapsPathsRunBothWaysExceptIntoTheExit) {
    const Gb22Map map;
    int nodes = 0;
    for (int row = 0; row < Gb22Map::kRows; ++row)
        for (int col = 0; col < Gb22Map::kCols; ++col) {
            const RowCol at{row, col};
            const Gb22Node& node = map.At(at);
            if (!node.isNode) continue;
            ++nodes;
            // Slots and directions are numbered separately: slot 1 of node (2,2) leads in
            // direction 2. Both lists are gathered and the buttons sorted, so equality means one
            // button for each link, with no button doubled or leading nowhere.
            std::vector<int> buttons, links;
            for (int slot = 0; slot < 8; ++slot)
                if (map.GetTag(at, slot) >= 0) buttons.push_back(map.GetTag(at, slot));
            for (int dir = 0; dir < 8; ++dir) {
                if (!map.HasDir(at, dir)) continue;
                links.push_back(dir);
                const RowCol next = at + Gb22Map::GetDir(dir);
                SCOPED_TRACE(testing::Message() << "(" << row << ", " << col << ") towards " << dir);
                ASSERT_TRUE(map.At(next).isNode);
                if (next != Gb22Map::kGoal) {
                    // The opposite direction is four further round the circle: 2 (right) gives 6
                    // (left), and 7 gives 11 % 8 = 3. The exit is left out because it has no links
                    // of its own.
                    EXPECT_TRUE(map.HasDir(next, (dir + 4) % 8));
                }
            }
            std::sort(buttons.begin(), buttons.end());
            EXPECT_EQ(buttons, links) << row << ", " << col;
        }
    EXPECT_EQ(nodes, 23);
    const Gb22Node& exit = map.At(Gb22Map::kGoal);
    EXPECT_EQ(std::count(exit.links.begin(), exit.links.end(), true), 0);
    EXPECT_TRUE(map.HasDir({2, 6}, 2));
    // Side by side without a path.
    EXPECT_FALSE(map.HasDir({2, 3}, 2));
    // The gap is missing from both ends, which is why a wolf can't see along row 2 past it.
    EXPECT_FALSE(map.HasDir({2, 4}, 6));
    // A slot's button and its place.
    const Gb22Slot& slot = map.At({2, 2}).slots[1];
    EXPECT_EQ(slot.dir, 2);
    EXPECT_FLOAT_EQ(slot.x, 206);
    EXPECT_FLOAT_EQ(slot.y, 187);
    EXPECT_FLOAT_EQ(slot.rotation, -37);
    EXPECT_FLOAT_EQ(map.At({4, 4}).slots[6].rotation, 0);
    EXPECT_FLOAT_EQ(map.At({2, 7}).x, 861);
}

TEST(Gb22RulesTest, StraightPathsSeeAlongUnbrokenLinksOnly) {
    struct Case {
        const char* name;
        RowCol from, to;
        bool can;
    };
    // CanMove follows one direction node by node and needs each link on the way. From (2,2) to
    // (2,4) it fails at (2,3), which has no link to the right; from (4,3) to (2,5) it passes
    // through (3,4). (2,0) to (3,2) differs by one row and two columns, so no direction fits. The
    // same node needs no link at all and answers true.
    const Case cases[] = {
        {"across, two nodes", {2, 0}, {2, 2}, true},
        {"across, back", {2, 2}, {2, 0}, true},
        {"across a broken link", {2, 2}, {2, 4}, false},
        {"down, two nodes", {0, 1}, {2, 1}, true},
        {"down past the last link", {0, 1}, {3, 1}, false},
        {"diagonal up-right, one node", {2, 3}, {1, 4}, true},
        {"diagonal up-right, two nodes", {4, 3}, {2, 5}, true},
        {"diagonal without the link", {1, 1}, {2, 0}, false},
        {"not on a line", {2, 0}, {3, 2}, false},
        {"the same node", {3, 3}, {3, 3}, true},
        {"into the exit", {2, 6}, {2, 7}, true},
        {"out of the exit", {2, 7}, {2, 6}, false},
    };
    const Gb22Map map;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(map.CanMove(c.from, c.to), c.can);
    }
    EXPECT_EQ(Gb22Map::GetDir(3), (RowCol{1, 1}));
    EXPECT_EQ(Gb22Map::GetDir(7), (RowCol{-1, -1}));
    // A direction outside 0 to 7 answers the zero step, which leads nowhere, instead of reading
    // past the list.
    EXPECT_EQ(Gb22Map::GetDir(8), RowCol::zero);
    EXPECT_EQ(Gb22Map::GetDir(-1), RowCol::zero);
}

TEST(Gb22RulesTest, APressWalksTheKidThenTheWolvesThatSeeIt) {
    struct Case {
        const char* name;
        RowCol kid, wolf1, wolf2;
        int slot;
        bool moved;
        RowCol kidAfter, wolf1After, wolf2After;
        bool caught, cleared;
    };
    // The wolves look at the node the kid has reached, not the one it left. In the second case the
    // wolf at (0,0) sees the kid at (2,0) and steps to (1,0), where the kid just stood. A catch
    // needs a wolf on the kid's own node, so ending beside it, as in the first case, is none.
    const Case cases[] = {
        {"one wolf along the row steps once, one behind a broken link stays", {1, 0}, {2, 2}, {2, 4}, 4, true, {2, 0},
         {2, 1}, {2, 4}, false, false},
        {"a wolf off the lines stays, one down the column steps", {1, 0}, {3, 2}, {0, 0}, 4, true, {2, 0}, {3, 2}, {1, 0}, false, false},
        {"onto a wolf: caught, that wolf stays", {1, 0}, {2, 0}, {4, 4}, 4, true, {2, 0}, {2, 0}, {4, 4}, true, false},
        {"both wolves onto the kid's node", {0, 0}, {0, 2}, {1, 1}, 1, true, {0, 1}, {0, 1}, {0, 1}, true, false},
        {"the exit: no wolf moves", {2, 6}, {2, 4}, {3, 5}, 1, true, {2, 7}, {2, 4}, {3, 5}, false, true},
        {"a slot without a button", {2, 0}, {4, 4}, {0, 2}, 1, false, {2, 0}, {4, 4}, {0, 2}, false, false},
        {"a slot off the list", {2, 0}, {4, 4}, {0, 2}, 8, false, {2, 0}, {4, 4}, {0, 2}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb22Rules rules(c.kid, c.wolf1, c.wolf2);
        const Gb22Turn turn = rules.Press(c.slot);
        EXPECT_EQ(turn.moved, c.moved);
        EXPECT_EQ(rules.Kid(), c.kidAfter);
        EXPECT_EQ(rules.Wolf(0), c.wolf1After);
        EXPECT_EQ(rules.Wolf(1), c.wolf2After);
        // Whether a wolf moved is derived from its places before and after, so the flag can't
        // disagree with the table.
        EXPECT_EQ(turn.wolfMoved[0], c.wolf1After != c.wolf1);
        EXPECT_EQ(turn.wolfMoved[1], c.wolf2After != c.wolf2);
        EXPECT_EQ(turn.caught, c.caught);
        EXPECT_EQ(turn.cleared, c.cleared);
        EXPECT_EQ(rules.Clear(), c.cleared);
    }
    // Once out, presses do nothing.
    Gb22Rules rules({2, 6}, {2, 4}, {3, 5});
    // Slot 1 of (2,6) leads to the exit and ends the game.
    rules.Press(1);
    EXPECT_FALSE(rules.Press(6).moved);
    EXPECT_EQ(rules.Kid(), Gb22Map::kGoal);
}

TEST(Gb22RulesTest, TheMarkedNodeBecomesTheRestartAndKeepsTheFirstWolf) {
    // Caught on the very step onto the mark: the restart is the mark already.
    Gb22Rules rules({2, 2}, {4, 4}, {3, 3});
    // The kid steps right from (2,2) to the mark at (2,3), and the wolf at (3,3) steps up onto it.
    Gb22Turn turn = rules.Press(1);
    EXPECT_EQ(rules.Kid(), Gb22Map::kMark);
    EXPECT_TRUE(turn.caught);
    EXPECT_EQ(rules.Phase(), 1);
    rules.NewGame();
    EXPECT_EQ(rules.Kid(), Gb22Map::kMark);
    // The second wolf goes back to its first node even after the mark; the exception below is for
    // the first wolf alone.
    EXPECT_EQ(rules.Wolf(1), (RowCol{3, 3}));

    // Before the mark a catch sends everyone back; after it the first wolf stays where it is.
    Gb22Rules before({1, 0}, {2, 2}, {3, 0});
    before.Press(4);  // the kid to (2, 0); the first wolf to (2, 1), the second onto the kid
    ASSERT_TRUE(before.Fail());
    before.NewGame();
    EXPECT_EQ(before.Kid(), (RowCol{1, 0}));
    EXPECT_EQ(before.Wolf(0), (RowCol{2, 2}));
    EXPECT_EQ(before.Wolf(1), (RowCol{3, 0}));

    Gb22Rules after({2, 2}, {4, 3}, {1, 4});
    after.Press(1);  // onto the mark; the first wolf up to (3, 3), the second down-left onto the kid
    EXPECT_EQ(after.Wolf(0), (RowCol{3, 3}));
    ASSERT_TRUE(after.Fail());
    after.NewGame();
    EXPECT_EQ(after.Kid(), Gb22Map::kMark);
    // Its first node was (4,3), so (3,3) shows that NewGame left it where the chase had brought
    // it.
    EXPECT_EQ(after.Wolf(0), (RowCol{3, 3}));
    EXPECT_EQ(after.Wolf(1), (RowCol{1, 4}));
}

}  // namespace
}  // namespace kesh::gb22
