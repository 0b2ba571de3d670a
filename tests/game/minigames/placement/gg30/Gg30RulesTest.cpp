/*
 * Checks, on plain lists of spots, which spot a pen may draw, how many uses each kind of pen has
 * and when the drawing is complete. The search answers with an index into the list, or -1 when
 * nothing fits, so the order of the spots decides between two candidates.
 */
#include "game/minigames/placement/gg30/Gg30Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg30 {
namespace {

using Kind = GG30PointType;

TEST(Gg30Rules, APenDrawsTheFirstFreePointOfItsKindInReachLeftOfTheTray) {
    const std::vector<Gg30Spot> spots{
        {Kind::Tree, 0, 0, true},        // drawn already
        {Kind::Tree, 100, 0, false},
        {Kind::Tree, 150, 50, false},
        {Kind::House, 0, 0, false},
        {Kind::Car, 700, 0, false},      // under the tray's edge
    };
    struct Case {
        const char* name;
        Kind pen;
        float x, y;
        int found;
    };
    // The strict row has the pen at x 230: the tree at 100 is exactly 130 away and is passed over,
    // while the one at 150 is 80 away and is found. The same 130 on y rules out the pen at (150,
    // 180).
    const std::vector<Case> cases{
        {"a drawn point is never drawn again", Kind::Tree, 0, 0, 1},
        {"two in reach: the earlier one", Kind::Tree, 125, 25, 1},
        {"only the later one in reach", Kind::Tree, 260, 60, 2},
        {"reach is strict", Kind::Tree, 230, 0, 2},
        {"out of reach on one axis", Kind::Tree, 150, 180, -1},
        {"another kind's point", Kind::House, 100, 0, 3},
        {"no point of the kind in reach", Kind::Rope, 0, 0, -1},
        {"just left of the tray", Kind::Car, 634.9f, 0, 4},
        {"at the tray, even over its point", Kind::Car, 635, 0, -1},
        {"in the tray", Kind::Car, 700, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Gg30Rules::Find(spots, c.pen, c.x, c.y), c.found) << c.name;
}

TEST(Gg30Rules, UsesAndAllDone) {
    const Kind kinds[] = {Kind::Tree, Kind::House, Kind::Rope, Kind::Car, Kind::Bridge};
    const int uses[] = {3, 2, 1, 1, 1};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Gg30Rules::Uses(kinds[k]), uses[k]) << k;
    // With no spots nothing is left undrawn, so an empty list counts as done.
    EXPECT_TRUE(Gg30Rules::AllDone({}));
    EXPECT_TRUE(Gg30Rules::AllDone({{Kind::Tree, 0, 0, true}, {Kind::Car, 0, 0, true}}));
    EXPECT_FALSE(Gg30Rules::AllDone({{Kind::Tree, 0, 0, true}, {Kind::Car, 0, 0, false}}));
}

}  // namespace
}  // namespace kesh::gg30
