/*
 * Checks the number rules behind the forest game on their own: the lengths of the walk's stages,
 * the aim and release of the slingshot, index limits, and the reactions picked by hit and level
 * counters. Each test runs a table of inputs with hand-worked results through free functions that
 * take plain values, so no scene or clock is needed and the tests can run in any order. Float
 * results are compared within small tolerances, while indexes and enum steps must match exactly.
 */
#include "game/minigames/skill/gb9/Gb9Rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kesh::gb9 {
namespace {

float Gb9Length(Gb9Point p) { return std::sqrt(p.x * p.x + p.y * p.y); }

TEST(Gb9RulesTest, StageSharesFromTheCumulativeRates) {
    struct Case {
        const char* name;
        std::vector<float> rates, shares;
    };
    // Each share is a rate minus the one before it, and the first counts from zero: 0.1, 0.4 gives
    // 0.1, then 0.4 - 0.1 = 0.3. Shares are not scaled up to a total of 1, so a lone 0.6 stays
    // 0.6.
    const Case cases[] = {
        {"even quarters", {0.25f, 0.5f, 0.75f, 1.f}, {0.25f, 0.25f, 0.25f, 0.25f}},
        {"uneven", {0.1f, 0.4f, 0.7f, 1.f}, {0.1f, 0.3f, 0.3f, 0.3f}},
        {"one stage", {0.6f}, {0.6f}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> shares = Gb9StageShares(c.rates);
        // A wrong size ends the test here, before the loop below could index past the end of the
        // expected shares.
        ASSERT_EQ(shares.size(), c.shares.size());
        for (size_t i = 0; i < shares.size(); ++i) EXPECT_NEAR(shares[i], c.shares[i], 1e-6f) << i;
    }
    // A stage outside the list walks nothing (the walk has four stages and a fifth never reads past them).
    const std::vector<float> quarters = Gb9StageShares({0.25f, 0.5f, 0.75f, 1.f});
    const int stages[] = {-1, 0, 3, 4, 9};
    const float expected[] = {0.f, 0.25f, 0.25f, 0.f, 0.f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Gb9ShareAt(quarters, stages[i]), expected[i]) << stages[i];
    // With ten seconds for the whole walk, a quarter stage lasts 2.5 s.
    EXPECT_FLOAT_EQ(Gb9ShareAt(quarters, 1) * 10.f, 2.5f);
}

TEST(Gb9RulesTest, AimDotsFollowTheFallOfTheShot) {
    struct Case {
        const char* name;
        Gb9Point start, velocity;
        float gravity, t;
        Gb9Point dot;
    };
    // In the last case x is 100 + 500 * 0.3 = 250, and the drop is 9.8 * 150 * 0.09 / 2 = 66.15,
    // taken from 50 + 600 * 0.3.
    const Case cases[] = {
        {"the first dot is the start", {10, 20}, {300, 400}, 100, 0, {10, 20}},
        {"no gravity: a straight line", {0, 0}, {300, 400}, 0, 0.5f, {150, 200}},
        {"falls with 9.8 x scale x t^2 / 2", {0, 0}, {0, 0}, 100, 0.2f, {0, -19.6f}},
        {"both together", {100, 50}, {500, 600}, 150, 0.3f, {250, 50 + 180 - 66.15f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb9Point dot = Gb9AimDot(c.start, c.velocity, c.gravity, c.t);
        EXPECT_NEAR(dot.x, c.dot.x, 1e-3f);
        EXPECT_NEAR(dot.y, c.dot.y, 1e-3f);
    }
}

TEST(Gb9RulesTest, ThePullStaysInsideTheCircleAndShootsBackwards) {
    struct Case {
        const char* name;
        Gb9Point centre, pointer, handle;
    };
    // Radius 100 around each centre.
    const Case cases[] = {
        {"inside stays", {0, 0}, {30, -40}, {30, -40}},
        {"on the circle", {0, 0}, {0, -100}, {0, -100}},
        {"beyond: pulled in along its direction", {0, 0}, {-300, -400}, {-60, -80}},
        {"beyond, off-centre", {500, 200}, {500, -400}, {500, 100}},
        {"at the centre", {5, 5}, {5, 5}, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pointer beyond the circle keeps its direction: (-300, -400) is 500 long, so it is
        // scaled by 100 / 500 to (-60, -80). With the pointer on the centre there is no direction,
        // and the handle must stay there.
        Gb9Point handle = Gb9ClampPull(c.centre, c.pointer, 100);
        EXPECT_NEAR(handle.x, c.handle.x, 1e-3f);
        EXPECT_NEAR(handle.y, c.handle.y, 1e-3f);
        Gb9Point pull{handle.x - c.centre.x, handle.y - c.centre.y};
        EXPECT_LE(Gb9Length(pull), 100.001f);
        // The ball flies away from the pull, at most force x radius fast.
        Gb9Point v = Gb9ReleaseVelocity(3, c.centre, handle);
        // Force 3 turns the pull (-60, -80) into the velocity (180, 240), whose length is exactly
        // the limit of 300.
        EXPECT_NEAR(v.x, -3 * pull.x, 1e-3f);
        EXPECT_NEAR(v.y, -3 * pull.y, 1e-3f);
        EXPECT_LE(Gb9Length(v), 300.01f);
    }
}

TEST(Gb9RulesTest, IndexesStayInsideTheirLists) {
    struct Case {
        int index, count, wrapped, bounded;
    };
    // Wrapping is not a modulo: 7 of 3 gives 0, not 1, and -1 also gives 0. The bounded form
    // answers -1 for the same indexes. An empty list wraps to 0, which is no valid element, so
    // callers must check the count before indexing.
    const Case cases[] = {
        {0, 3, 0, 0}, {2, 3, 2, 2}, {3, 3, 0, -1}, {7, 3, 0, -1}, {-1, 3, 0, -1}, {0, 0, 0, -1}, {4, 0, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Gb9Wrap(c.index, c.count), c.wrapped) << c.index << " of " << c.count;
        EXPECT_EQ(Gb9Bounded(c.index, c.count), c.bounded) << c.index << " of " << c.count;
    }
}

TEST(Gb9RulesTest, HitsAndObstaclesByTheirCounters) {
    // Only 1 to 3 cause a reaction. A count already lowered to 0 by the last hit would give None
    // instead of the final run-off.
    const std::pair<int, Gb9HitReaction> hits[] = {{3, Gb9HitReaction::RunOff},
                                                   {2, Gb9HitReaction::RunOff},
                                                   {1, Gb9HitReaction::RunOffForGood},
                                                   {0, Gb9HitReaction::None},
                                                   {4, Gb9HitReaction::None}};
    for (auto [hp, reaction] : hits) EXPECT_EQ(Gb9ReactionToHit(hp), reaction) << hp;

    // Level 3 brings no third set of obstacles; it lifts the second one.
    const std::pair<int, Gb9ObstacleStep> levels[] = {{0, Gb9ObstacleStep::None},
                                                      {1, Gb9ObstacleStep::ShowFirst},
                                                      {2, Gb9ObstacleStep::ShowSecond},
                                                      {3, Gb9ObstacleStep::LiftSecond},
                                                      {4, Gb9ObstacleStep::None}};
    for (auto [level, step] : levels) EXPECT_EQ(Gb9LevelStep(level), step) << level;
    // The key is the level about to begin, so the step clears what the level before it showed: 2
    // puts away the first set. Nothing precedes level 1.
    const std::pair<int, Gb9ObstacleStep> putAway[] = {{1, Gb9ObstacleStep::None},
                                                       {2, Gb9ObstacleStep::PutAwayFirst},
                                                       {3, Gb9ObstacleStep::PutAwaySecond},
                                                       {4, Gb9ObstacleStep::None}};
    for (auto [next, step] : putAway) EXPECT_EQ(Gb9PutAwayStep(next), step) << next;
}

}  // namespace
}  // namespace kesh::gb9
