/*
 * Drives the butterfly story's rules with plain flags in place of a scene and checks the action
 * that answers a drop. The solving order is feather prop, scissors, mucus prop, swab on the mucus,
 * swab on the butterfly, feather on the butterfly. A rules object remembers its progress, so the
 * calls within a test cannot be reordered.
 */
#include "game/minigames/placement/gb19/Gb19Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gb19 {
namespace {

using Act = Gb19Act;

// The differences are compared by size, whatever their sign, and the limit itself is outside: 114
// passes on x and 115 does not. In the last row x agrees but y differs by 220, which is enough to
// fail.
TEST(Gb19RulesTest, NearIsStrictlyInsideTheLimitOnBothAxes) {
    struct Case {
        Gb19Point target, check;
        bool near;
    };
    const Gb19Point limit = Gb19Rules::scissorsLimit;
    const Case cases[] = {
        {{0, 0}, {0, 0}, true},          {{114, 214}, {0, 0}, true},  {{115, 0}, {0, 0}, false},
        {{0, -215}, {0, 0}, false},      {{-114, 0}, {0, 0}, true},   {{50, 300}, {50, 80}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Gb19Rules::Near(c.target, c.check, limit), c.near) << c.target.x << "," << c.target.y;
}

TEST(Gb19RulesTest, OnlyTheFullOrderSolvesAndEveryEarlyDropSnapsBack) {
    Gb19Rules story;
    // Scissors on the feather before the feather prop; feather and swab too early.
    EXPECT_EQ(story.DropScissors(true), Act::SnapBack);
    EXPECT_EQ(story.DropFeather(true), Act::SnapBack);
    // The flags say whether the swab is near the mucus and near the butterfly. The answer is a
    // list because one drop can do two things.
    EXPECT_EQ(story.DropSwab(true, false), std::vector<Act>{Act::SnapBack}) << "the mucus prop not used";

    story.FeatherPropUsed();
    EXPECT_TRUE(story.isFeatherUsed);
    EXPECT_EQ(story.DropScissors(false), Act::SnapBack) << "away from the feather";
    EXPECT_EQ(story.DropScissors(true), Act::Cut);

    story.MucusPropUsed();
    EXPECT_EQ(story.DropSwab(false, false), std::vector<Act>{Act::SnapBack}) << "near nothing";
    EXPECT_EQ(story.DropSwab(false, true), std::vector<Act>{Act::SnapBack}) << "the butterfly before the mucus";
    EXPECT_EQ(story.DropSwab(true, false), std::vector<Act>{Act::TakeMucus});
    EXPECT_EQ(story.DropSwab(true, false), std::vector<Act>{Act::SnapBack}) << "the mucus a second time";
    EXPECT_EQ(story.DropFeather(true), Act::SnapBack) << "the swab not used yet";
    EXPECT_EQ(story.DropSwab(false, true), std::vector<Act>{Act::Slime});
    EXPECT_FALSE(story.isButterflyTouchable) << "until the swab's animation ends";
    // No animation runs here, so the test sets both flags itself before the feather's final drop.
    story.isButterflyTouchable = story.isSwabUsed = true;  // what the end of that animation sets

    EXPECT_EQ(story.DropFeather(false), Act::SnapBack);
    EXPECT_FALSE(story.Solved());
    EXPECT_EQ(story.DropFeather(true), Act::Free);
    EXPECT_TRUE(story.Solved());
    EXPECT_FALSE(story.ButterflyTouchable());
}

TEST(Gb19RulesTest, TheSwabNearBothTargets) {
    // Not yet taken: it takes the mucus, then puts it on the butterfly.
    Gb19Rules fresh;
    fresh.MucusPropUsed();
    // The order in the list matters, since the mucus must be on the swab before it can go on the
    // butterfly.
    EXPECT_EQ(fresh.DropSwab(true, true), (std::vector<Act>{Act::TakeMucus, Act::Slime}));
    // Taken before: only the butterfly counts.
    Gb19Rules taken;
    taken.MucusPropUsed();
    taken.DropSwab(true, false);
    EXPECT_EQ(taken.DropSwab(true, true), std::vector<Act>{Act::Slime});
}

}  // namespace
}  // namespace kesh::gb19
