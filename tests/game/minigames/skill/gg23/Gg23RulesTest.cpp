/*
 * Checks the crane's rules without physics or a scene. Tag records which knobs are held, and Move
 * turns them into one step's displacement of the joint within the limits. Judge watches the box's
 * height separately and reports the solve once.
 */
#include "game/minigames/skill/gg23/Gg23Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg23 {
namespace {

TEST(Gg23RulesTest, KnobsMoveInsideTheLimits) {
    struct Case {
        const char* name;
        std::vector<int> held;
        Gg23Vec joint;
        Gg23Vec move;
    };
    const Gg23Vec min{0, 0}, max{100, 100};
    const Case cases[] = {
        {"nothing held", {}, {50, 50}, {0, 0}},
        {"up", {0}, {50, 50}, {0, 2}},
        {"right", {1}, {50, 50}, {2, 0}},
        {"down", {2}, {50, 50}, {0, -2}},
        {"left", {3}, {50, 50}, {-2, 0}},
        {"up and right: a diagonal", {0, 1}, {50, 50}, {2, 2}},
        {"up and down cancel", {0, 2}, {50, 50}, {0, 0}},
        {"up at the upper limit stays", {0}, {50, 100}, {0, 0}},
        {"up just below it moves", {0}, {50, 99.5f}, {0, 2}},
        {"right at the right limit stays", {1}, {100, 50}, {0, 0}},
        {"down at the floor stays", {2}, {50, 0}, {0, 0}},
        {"left at the left limit stays", {3}, {0, 50}, {0, 0}},
        {"in a corner only the free side moves", {0, 1, 2, 3}, {100, 100}, {-2, -2}},
        {"an unknown knob is ignored", {4, -1}, {50, 50}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held knobs stay held until they are tagged false, so each case needs its own rules.
        Gg23Rules rules;
        for (int k : c.held) rules.Tag(k, true);
        // Each direction is checked against the position before the step, so from 99.5 the joint
        // may still go to 101.5, past the limit of 100. In the corner up and right are blocked,
        // and left and down alone give {-2, -2}.
        EXPECT_EQ(rules.Move(c.joint, min, max), c.move);
    }
    // Letting go stops that direction.
    Gg23Rules rules;
    rules.Tag(0, true);
    rules.Tag(1, true);
    rules.Tag(0, false);
    EXPECT_EQ(rules.Move({50, 50}, min, max), (Gg23Vec{2, 0}));
}

TEST(Gg23RulesTest, TheBoxAboveTheLineSolvesOnce) {
    struct Case {
        float y;
        bool solves;
    };
    // The line itself does not count: 480 stays unsolved and 480.5 solves.
    const Case cases[] = {{0, false}, {479.9f, false}, {480, false}, {480.5f, true}, {900, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Gg23Rules rules;
        EXPECT_EQ(rules.Judge(c.y), c.solves);
        EXPECT_EQ(rules.Solved(), c.solves);
        // A later step above the line solves it only when it was not solved already.
        EXPECT_EQ(rules.Judge(900), !c.solves);
        EXPECT_TRUE(rules.Solved());
    }
}

}  // namespace
}  // namespace kesh::gg23
