/*
 * Checks the slot rules by themselves: which slots take a piece, which backgrounds show, when the
 * game is clear and which slot a piece reaches. Slots 0 to 10 are filled through TrySetUp, and the
 * background and clear answers follow from that state. ClosestSlot needs no rules object and works
 * from its arguments alone.
 */
#include "game/minigames/placement/gb21/Gb21Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::gb21 {
namespace {

// Fills slots in the given order; the answers of TrySetUp as a string of 1 and 0.
std::string Gb21Fill(Gb21Rules& rules, const std::vector<int>& order) {
    std::string answers;
    // A refusal does not end the run. In the order 0 to 5, 7, 6, 7 slot 7 is refused, then 6 is
    // taken, then 7 succeeds, which gives 111111011.
    for (int slot : order) answers += rules.TrySetUp(slot) ? '1' : '0';
    return answers;
}

TEST(Gb21Rules, SlotsTakeAPieceOnceAndFromSixOnlyInOrder) {
    struct Case {
        const char* name;
        std::vector<int> order;
        std::string answers;
    };
    const std::vector<Case> cases{
        {"the first six in any order", {5, 0, 3, 1, 4, 2}, "111111"},
        {"a low slot twice", {2, 2}, "10"},
        {"slot 6 before the first six", {0, 1, 2, 3, 4, 6}, "111110"},
        {"slot 6 once they are filled", {0, 1, 2, 3, 4, 5, 6}, "1111111"},
        {"slot 7 with 6 empty", {0, 1, 2, 3, 4, 5, 7, 6, 7}, "111111011"},
        // A filled slot from 6 on refuses a second piece too, so no piece vanishes into it.
        {"an ordered slot twice", {0, 1, 2, 3, 4, 5, 6, 6}, "11111110"},
        {"the last slot twice", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}, "111111111110"},
        {"out of range", {-1, 11}, "00"},
    };
    for (const Case& c : cases) {
        // Fresh rules for each row, since filled slots would otherwise carry over.
        Gb21Rules rules;
        EXPECT_EQ(Gb21Fill(rules, c.order), c.answers) << c.name;
    }
}

TEST(Gb21Rules, BackgroundsShowWhileFilledAndSlotsEightAndNineHideTheFirstFour) {
    Gb21Rules rules;
    Gb21Fill(rules, {0, 1, 2, 3, 4, 5, 6, 7});
    for (int s = 0; s < 8; ++s) EXPECT_TRUE(rules.BackgroundShown(s)) << s;
    EXPECT_FALSE(rules.BackgroundShown(8));
    ASSERT_TRUE(rules.TrySetUp(8));
    // The tables are indexed by slot. Filling 8 hides backgrounds 0 and 1, and filling 9 hides 2
    // and 3 as well, although those slots remain filled.
    const std::vector<bool> after8{false, false, true, true, true, true, true, true, true, false, false};
    const std::vector<bool> after9{false, false, false, false, true, true, true, true, true, true, false};
    for (int s = 0; s < 11; ++s) EXPECT_EQ(rules.BackgroundShown(s), after8[static_cast<size_t>(s)]) << "after 8: " << s;
    EXPECT_FALSE(rules.IsClear());
    ASSERT_TRUE(rules.TrySetUp(9));
    for (int s = 0; s < 11; ++s) EXPECT_EQ(rules.BackgroundShown(s), after9[static_cast<size_t>(s)]) << "after 9: " << s;
    ASSERT_TRUE(rules.TrySetUp(10));
    EXPECT_TRUE(rules.IsClear());
    EXPECT_FALSE(Gb21Rules(0).IsClear()) << "no slots: nothing to fill";
}

// The order of the ids decides, not the distance. The piece at (200, 60) is 60 from slot 1 and 40
// from slot 2, yet the ids {1, 2} give slot 1. Reach is under 120 on each axis, and -1 means that
// no slot qualifies.
TEST(Gb21Rules, TheClosestSlotIsTheFirstIdInReachStrictlyOnBothAxes) {
    const std::vector<Gb21Point> slots{{0, 0}, {200, 0}, {200, 100}, {500, 500}};
    struct Case {
        std::vector<int> ids;
        Gb21Point piece;
        int slot;
    };
    const std::vector<Case> cases{
        {{0}, {119.9f, -119.9f}, 0},
        {{0}, {120, 0}, -1},
        {{0}, {0, -120}, -1},
        {{1, 2}, {200, 60}, 1},   // both in reach: the first id wins
        {{2, 1}, {200, 60}, 2},
        {{3, 1}, {200, 60}, 1},   // the first is out of reach
        {{7, -1, 2}, {200, 60}, 2},  // ids without a slot are passed over
        {{}, {0, 0}, -1},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Gb21Rules::ClosestSlot(cases[i].ids, cases[i].piece, slots), cases[i].slot) << "case " << i;
}

}  // namespace
}  // namespace kesh::gb21
