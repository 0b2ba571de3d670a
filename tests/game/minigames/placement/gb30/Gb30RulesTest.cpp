#include "game/minigames/placement/gb30/Gb30Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gb30 {
namespace {

TEST(Gb30Rules, APieceSnapsOntoTheFirstTargetInReachScaledByTheCanvas) {
    const std::vector<Gb30Point> targets{{0, 0}, {100, 0}, {100, 100}};
    struct Case {
        Gb30Point at;
        float scale;
        Gb30Point to;
    };
    const std::vector<Case> cases{
        {{59, -59}, 1, {0, 0}},
        {{89, 0}, 1.5f, {0, 0}},       // 89 < 60 x 1.5: the first target, though the second is nearer
        {{-89, 89}, 1.5f, {0, 0}},
        {{-90, 0}, 1.5f, {-90, 0}},    // strictly within: 90 is out
        {{-60, 0}, 1, {-60, 0}},
        {{150, 50}, 1, {100, 0}},      // two targets in reach: the first in order
        {{100, 45}, 1, {100, 0}},
        {{100, 65}, 1, {100, 100}},
        {{300, 300}, 2, {300, 300}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        Gb30Point to = Gb30Rules::SnapTo(cases[i].at, targets, cases[i].scale);
        EXPECT_EQ(to.x, cases[i].to.x) << "case " << i;
        EXPECT_EQ(to.y, cases[i].to.y) << "case " << i;
    }
}

TEST(Gb30Rules, ThePictureIsWholeWhenEachPieceStandsNearItsOwnTarget) {
    const std::vector<Gb30Point> targets{{0, 0}, {200, 0}};
    struct Case {
        std::vector<Gb30Point> pieces;
        float scale;
        bool clear;
    };
    const std::vector<Case> cases{
        {{{0, 0}, {200, 0}}, 1, true},
        {{{40, -40}, {160, 40}}, 1, true},     // the tolerance is inclusive
        {{{41, 0}, {200, 0}}, 1, false},
        {{{60, 0}, {200, -60}}, 1.5f, true},
        {{{200, 0}, {0, 0}}, 1, false},        // each on the other's target
        {{{0, 0}, {0, 0}}, 1, false},          // both on one target
        {{{0, 0}, {200, 0}, {0, 0}}, 1, false},  // a piece without a target
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Gb30Rules::IsClear(cases[i].pieces, targets, cases[i].scale), cases[i].clear) << "case " << i;
}

}  // namespace
}  // namespace kesh::gb30
