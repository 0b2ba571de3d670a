#include <gtest/gtest.h>

#include "game/minigames/skill/lk/LkRules.h"

namespace kesh::lk {
namespace {

TEST(LkRulesTest, WheelsAgainstTheCode) {
    struct Case {
        std::vector<int> shown, code;
        bool right;
    };
    const Case cases[] = {
        {{2, 0, 5}, {2, 0, 5}, true},
        {{2, 0, 4}, {2, 0, 5}, false},
        {{2, 0}, {2, 0, 5}, false},    // a code position without a wheel
        {{2, 0, 5, 9}, {2, 0, 5}, true},  // a wheel past the code is not asked
        {{7}, {}, true},               // an empty code is always right
    };
    for (const Case& c : cases) EXPECT_EQ(CodeMatches(c.shown, c.code), c.right) << ::testing::PrintToString(c.shown);
}

TEST(LkRulesTest, SliderTicksOncePerTenthAndSpell) {
    struct Step {
        float value;
        bool clearBusyFirst;
        bool ticks;
        int last;
    };
    const Step steps[] = {
        {0.05f, false, false, 0},  // still the first tenth
        {0.35f, false, false, 0},  // busy: ignored
        {0.35f, true, true, 3},
        {0.39f, true, false, 3},   // the same tenth
        {1.0f, true, true, 10},
        {0.0f, false, false, 10},  // busy again
    };
    SliderTick tick;
    for (const Step& s : steps) {
        if (s.clearBusyFirst) tick.busy = false;
        EXPECT_EQ(tick.Change(s.value), s.ticks) << s.value;
        EXPECT_EQ(tick.last, s.last) << s.value;
        EXPECT_TRUE(tick.busy);
    }
}

}  // namespace
}  // namespace kesh::lk
