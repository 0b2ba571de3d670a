/*
 * Checks the bottle grid's rules alone, with no scene or input. The drop table builds fresh rules
 * for each case, plays the drops in order, and compares each answer, then the final row and
 * whether it is sorted. A second test pins down how a column and row become a place number.
 */
#include "game/minigames/placement/gg8/Gg8Rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kesh::gg8 {
namespace {

// The bottles place by place, as digits.
std::string Gg8Row(const Gg8Rules& rules) {
    std::string out;
    // One character per bottle, which holds only for bottles 0 to 9; the cases here use six.
    for (int p = 0; p < rules.Places(); ++p) out += static_cast<char>('0' + rules.BottleAt(p));
    return out;
}

TEST(Gg8RulesTest, DropTable) {
    struct Drop {
        int bottle;
        // Empty means released off the grid. A number outside 0 to 5 must be answered the same
        // way.
        std::optional<int> place;
        Gg8Drop result;
    };
    struct Case {
        const char* name;
        std::vector<int> order;
        std::vector<Drop> drops;
        const char* after;
        bool sorted;
    };
    // An order lists the bottle on each place. The four swaps run 201534, 102534, 012534, 012435,
    // 012345: each sends a bottle home and puts the one it displaces on the place it left.
    const Case cases[] = {
        {"off the grid goes back", {2, 0, 1, 5, 3, 4}, {{0, std::nullopt, Gg8Drop::Back}, {0, 6, Gg8Drop::Back}, {0, -1, Gg8Drop::Back}},
         "201534", false},
        {"its own place stays", {2, 0, 1, 5, 3, 4}, {{2, 0, Gg8Drop::Stay}}, "201534", false},
        {"a swap moves both", {2, 0, 1, 5, 3, 4}, {{2, 2, Gg8Drop::Swap}}, "102534", false},
        {"across rows", {2, 0, 1, 5, 3, 4}, {{5, 0, Gg8Drop::Swap}}, "501234", false},
        {"sorted by four swaps",
         {2, 0, 1, 5, 3, 4},
         {{2, 2, Gg8Drop::Swap}, {1, 1, Gg8Drop::Swap}, {5, 5, Gg8Drop::Swap}, {4, 4, Gg8Drop::Swap}},
         "012345",
         true},
        {"an unknown bottle goes back", {2, 0, 1, 5, 3, 4}, {{9, 1, Gg8Drop::Back}}, "201534", false},
        {"sorted from the start", {0, 1, 2, 3, 4, 5}, {{3, std::nullopt, Gg8Drop::Back}}, "012345", true},
        {"an order that is no permutation stands in order", {0, 0, 1, 2, 3, 4}, {}, "012345", true},
        {"an order of the wrong length stands in order", {1, 0}, {}, "012345", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg8Rules rules(3, 2, c.order);
        for (const Drop& d : c.drops) EXPECT_EQ(rules.Drop(d.bottle, d.place), d.result) << d.bottle;
        EXPECT_EQ(Gg8Row(rules), c.after);
        EXPECT_EQ(rules.IsSorted(), c.sorted);
    }
}

TEST(Gg8RulesTest, PlacesAreCountedRowByRowFromTheTopLeft) {
    Gg8Rules rules(3, 2, {});
    EXPECT_EQ(rules.PlaceAt(0, 0), 0);
    EXPECT_EQ(rules.PlaceAt(2, 0), 2);
    EXPECT_EQ(rules.PlaceAt(0, 1), 3);
    EXPECT_EQ(rules.PlaceAt(2, 1), 5);
    // Column and row have to be checked separately: column 3 of row 0 would count as 0 * 3 + 3 =
    // 3, which is the place of column 0, row 1.
    EXPECT_EQ(rules.PlaceAt(3, 0), std::nullopt);
    EXPECT_EQ(rules.PlaceAt(0, 2), std::nullopt);
    EXPECT_EQ(rules.PlaceAt(-1, 0), std::nullopt);
}

}  // namespace
}  // namespace kesh::gg8
