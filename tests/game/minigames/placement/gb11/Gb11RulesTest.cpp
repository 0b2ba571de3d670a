#include <gtest/gtest.h>

#include "game/minigames/placement/gb11/Gb11Rules.h"

namespace kesh::gb11 {
namespace {

TEST(Gb11RulesTest, CodesAgainstTheAnswer) {
    struct Case {
        std::vector<int> codes, answer;
        bool right;
    };
    const Case cases[] = {
        {{3, 1, 2}, {3, 1, 2}, true},
        {{3, 1, 0}, {3, 1, 2}, false},  // the last wheel differs
        {{0, 1, 2}, {3, 1, 2}, false},  // the first
        {{3, 1}, {3, 1, 2}, true},      // answer digits without a wheel are not asked for
        {{3, 1, 2}, {3, 1}, false},     // a wheel without an answer digit is never right
        {{}, {}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsRightAnswer(c.codes, c.answer), c.right) << ::testing::PrintToString(c.codes);
}

TEST(Gb11RulesTest, RightCellsOfAPiece) {
    const std::vector<kit::ColRow> right{{1, 2}, {3, 0}};
    EXPECT_TRUE(InRightPos(kit::ColRow(3, 0), right));
    EXPECT_FALSE(InRightPos(kit::ColRow(0, 3), right));  // the axes are not swapped
    EXPECT_FALSE(InRightPos(std::nullopt, right));
    EXPECT_FALSE(InRightPos(kit::ColRow(1, 2), {}));
}

}  // namespace
}  // namespace kesh::gb11
