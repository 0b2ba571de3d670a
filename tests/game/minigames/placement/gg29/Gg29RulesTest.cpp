/*
 * Runs scripted sequences of hanging and taking down on the clothes line rules, without any scene.
 * Each case builds new rules from the ids its slots want, then applies its steps in order,
 * checking after every one whether the line is done. Id 0 means no cloth, both as a want and as a
 * result.
 */
#include "game/minigames/placement/gg29/Gg29Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::gg29 {
namespace {

TEST(Gg29Rules, HangingTakesTheSlotAndTheLineIsDoneWhenEverySlotHoldsItsWant) {
    struct Step {
        char op;  // 'd' take down slot, 'h' hang id on slot
        int slot;
        int id;
        int takenDown;  // for 'd'
        bool clear;
    };
    struct Case {
        const char* name;
        std::vector<int> targets;
        bool clearAtStart;
        std::vector<Step> steps;
    };
    // In the second case the slots want 2 and 3. Cloth 1 on slot 0 keeps the line unfinished even
    // with 3 in place; only after 1 is taken down and 2 hung is it done.
    const std::vector<Case> cases{
        {"no slots", {}, true, {}},
        {"a wrong cloth replaced by the right one", {2, 3}, false,
         {{'d', 0, 0, 0, false}, {'h', 0, 1, 0, false}, {'h', 1, 3, 0, false}, {'d', 0, 0, 1, false}, {'h', 0, 2, 0, true}}},
        // A slot that wants none is done only while nothing hangs on it.
        {"a slot that stays empty", {1, 0}, false,
         {{'h', 0, 1, 0, true}, {'h', 1, 5, 0, false}, {'d', 1, 0, 5, true}, {'d', 1, 0, 0, true}}},
        {"slots out of range", {1}, false,
         {{'h', -1, 1, 0, false}, {'h', 1, 1, 0, false}, {'d', 4, 0, 0, false}, {'h', 0, 1, 0, true}}},
    };
    for (const Case& c : cases) {
        Gg29Rules rules(c.targets);
        EXPECT_EQ(rules.IsClear(), c.clearAtStart) << c.name;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.op == 'd') {
                EXPECT_EQ(rules.TakeDown(s.slot), s.takenDown) << c.name << " step " << i;
                // This also covers slot 4 of a one-slot line, which must read as empty.
                EXPECT_EQ(rules.Hanging(s.slot), 0) << c.name << " step " << i;
            } else {
                rules.Hang(s.slot, s.id);
            }
            EXPECT_EQ(rules.IsClear(), s.clear) << c.name << " step " << i;
        }
    }
}

}  // namespace
}  // namespace kesh::gg29
