/*
 * Checks when the targets count as met: each needs its key point within 50 units times the scale,
 * the edge included.
 */
#include <gtest/gtest.h>

#include "game/minigames/placement/gb27/Gb27Rules.h"

namespace kesh::gb27 {
namespace {

TEST(Gb27RulesTest, TheReachGrowsWithTheCanvasScale) {
    struct Case {
        const char* name;
        kit::PointXY target;
        float r0;
        bool clear;
    };
    // The reach holds per axis: at scale 2 it is 100, so (100, -100) passes although it lies about
    // 141 away.
    const Case cases[] = {
        {"50 off at scale 1", {50, 0}, 1, true},
        {"51 off at scale 1", {0, -51}, 1, false},
        {"100 off at scale 2", {100, -100}, 2, true},
        {"101 off at scale 2", {101, 0}, 2, false},
        {"30 off at scale 0.5", {30, 0}, 0.5f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsClearGame({c.target}, {{0, 0}}, c.r0), c.clear) << c.name;
    EXPECT_FALSE(IsClearGame({{0, 0}, {0, 0}}, {{0, 0}}, 1)) << "a target without its key point";
}

}  // namespace
}  // namespace kesh::gb27
