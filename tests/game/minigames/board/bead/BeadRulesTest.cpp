/*
 * Checks the rules of a bead chain without any window: pressing beads selects, deselects or swaps
 * them, and the chain is solved once its order is the true one. A test lays a chain with Laid,
 * where bead n belongs just left of bead n + 1, feeds it presses, then compares the results and
 * the chain read back from its left end. The selection carries over from one press to the next, so
 * the order of presses matters.
 */
#include "game/minigames/board/bead/BeadRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::bead {
namespace {

using Press = BeadRules::Press;

// The chain from its left end as digits, e.g. "2013".
std::string BeadChainText(const BeadRules& rules) {
    // One character a bead, so a test chain can only use the ids 0 to 9.
    std::string out;
    for (int b : rules.Order()) out += static_cast<char>('0' + b);
    return out;
}

// Every bead's links agree with its neighbours' (a swap that breaks one end shows here).
bool BeadLinksAgree(const BeadRules& rules) {
    for (int b = 0; b < rules.Count(); ++b) {
        const auto& l = rules.At(b);
        if (l.left != BeadRules::None && rules.At(l.left).right != b) return false;
        if (l.right != BeadRules::None && rules.At(l.right).left != b) return false;
    }
    // Links that agree pair by pair could still form two separate chains, so the walk from the
    // left end must also meet as many beads as there are.
    return static_cast<int>(rules.Order().size()) == rules.Count();
}

TEST(BeadRulesTest, PressesSelectDeselectOrSwapNeighbours) {
    struct Case {
        const char* name;
        std::vector<int> order;
        std::vector<int> presses;
        // One result for each press, in the same order: the loop below reads both lists with one
        // index.
        std::vector<Press> results;
        const char* chain;
        int selected;
    };
    // The selection must be gone after a swap. {2, 1, 0} becomes 1 2 0 on the second press; were
    // bead 2 still selected, pressing its neighbour 0 would swap again and give 102 instead of
    // 120.
    const std::vector<Case> cases = {
        {"a second press deselects", {1, 0, 2, 3}, {1, 1}, {Press::Selected, Press::Deselected}, "1023", BeadRules::None},
        {"a bead not next to the selection takes the selection", {1, 0, 2, 3}, {1, 3}, {Press::Selected, Press::Selected}, "1023", 3},
        {"the right neighbour swaps in the middle", {0, 2, 1, 3}, {2, 1}, {Press::Selected, Press::Swapped}, "0123",
         BeadRules::None},
        {"the left neighbour swaps in the middle", {0, 2, 1, 3}, {1, 2}, {Press::Selected, Press::Swapped}, "0123",
         BeadRules::None},
        {"the left end swaps with its neighbour", {1, 0, 2, 3}, {1, 0}, {Press::Selected, Press::Swapped}, "0123", BeadRules::None},
        {"the right end swaps with its neighbour", {0, 1, 3, 2}, {2, 3}, {Press::Selected, Press::Swapped}, "0123", BeadRules::None},
        {"a swap clears the selection before the next press", {2, 1, 0}, {2, 1, 0}, {Press::Selected, Press::Swapped, Press::Selected},
         "120", 0},
        {"a bead outside the chain is ignored", {0, 1}, {5, -1}, {Press::Ignored, Press::Ignored}, "01", BeadRules::None},
    };
    for (const Case& c : cases) {
        BeadRules rules = BeadRules::Laid(c.order);
        for (size_t i = 0; i < c.presses.size(); ++i) EXPECT_EQ(rules.Pressed(c.presses[i]), c.results[i]) << c.name << " press " << i;
        EXPECT_EQ(BeadChainText(rules), c.chain) << c.name;
        EXPECT_EQ(rules.Selected(), c.selected) << c.name;
        EXPECT_TRUE(BeadLinksAgree(rules)) << c.name;
    }
}

TEST(BeadRulesTest, ASwapReportsItsPartner) {
    BeadRules rules = BeadRules::Laid({0, 2, 1});
    rules.Pressed(1);
    ASSERT_EQ(rules.Pressed(2), Press::Swapped);
    // The partner is the bead selected first, not the one whose press made the swap. The next
    // press swaps nothing, so it clears the partner.
    EXPECT_EQ(rules.SwappedWith(), 1);
    EXPECT_EQ(rules.Pressed(0), Press::Selected);
    EXPECT_EQ(rules.SwappedWith(), BeadRules::None);
}

TEST(BeadRulesTest, JudgeNeedsEveryTrueRightNeighbour) {
    struct Case {
        std::vector<int> order;
        bool open;
    };
    // The last bead counts in place only when it has no right neighbour, as its true one.
    for (const Case& c : std::vector<Case>{{{0, 1, 2, 3}, true}, {{1, 0, 2, 3}, false}, {{0, 1, 3, 2}, false}, {{3, 0, 1, 2}, false}, {{0}, true}})
        EXPECT_EQ(BeadRules::Laid(c.order).Judge(), c.open) << c.order.size() << " beads from " << c.order[0];
    BeadRules rules = BeadRules::Laid({3, 0, 1, 2});
    // Bead 0 has 1 on its right, as it should. Bead 2 stands last but needs 3 after it, and bead 3
    // has a right neighbour where it should have none.
    EXPECT_TRUE(rules.InRightPos(0));
    EXPECT_FALSE(rules.InRightPos(2));
    EXPECT_FALSE(rules.InRightPos(3));
}

TEST(BeadRulesTest, SolvingBreakingAndSolvingAgain) {
    BeadRules rules = BeadRules::Laid({1, 0, 2});
    rules.Pressed(0);
    rules.Pressed(1);
    EXPECT_TRUE(rules.Judge());
    // The chain is solved here and still accepts a swap: Judge follows the present order and does
    // not remember an earlier success.
    rules.Pressed(2);
    rules.Pressed(1);
    EXPECT_EQ(BeadChainText(rules), "021");
    EXPECT_FALSE(rules.Judge());
    rules.Pressed(2);
    rules.Pressed(1);
    EXPECT_TRUE(rules.Judge());
}

TEST(BeadRulesTest, LinksNamingNoBeadAreAbsent) {
    // Each bead is given as left, right and true right. With two beads, 7 and 9 name none, so bead
    // 0 ends up with a right neighbour but no true one, and bead 1 with neither, which counts as
    // in place.
    BeadRules rules({{BeadRules::None, 1, 7}, {0, 9, BeadRules::None}});
    EXPECT_EQ(rules.At(0).trueRight, BeadRules::None);
    EXPECT_EQ(rules.At(1).right, BeadRules::None);
    EXPECT_FALSE(rules.InRightPos(0));
    EXPECT_TRUE(rules.InRightPos(1));
    EXPECT_EQ(BeadChainText(rules), "01");
}

}  // namespace
}  // namespace kesh::bead
