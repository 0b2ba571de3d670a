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

TEST(Gb11RulesTest, LightBoardDrops) {
    using kit::DropResult;
    struct Case {
        const char* name;
        bool rightOfCenter;
        DropResult check;
        bool onBoard;
        Gb11Drop drop;
    };
    const Case cases[] = {
        {"on the start side, over free cells", true, DropResult::Placed, false, Gb11Drop::BackToStart},
        {"on the start side from the board", true, DropResult::Placed, true, Gb11Drop::BackToStart},
        {"refused from the board", false, DropResult::Blocked, true, Gb11Drop::BackToCell},
        {"off the board from the board", false, DropResult::OffBoard, true, Gb11Drop::BackToCell},
        {"refused from the start", false, DropResult::Blocked, false, Gb11Drop::BackToStart},
        {"accepted", false, DropResult::Placed, false, Gb11Drop::Placed},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeDrop(c.rightOfCenter, c.check, c.onBoard), c.drop) << c.name;
}

TEST(Gb11RulesTest, LightsAndTheStatuses) {
    EXPECT_TRUE(LightLit({}));  // a light without pieces
    EXPECT_TRUE(LightLit({true, true}));
    EXPECT_FALSE(LightLit({true, false}));
    // Only a drop that placed its piece applies the statuses, and only with every light lit.
    EXPECT_TRUE(AppliesStatuses(Gb11Drop::Placed, true));
    EXPECT_FALSE(AppliesStatuses(Gb11Drop::Placed, false));
    EXPECT_FALSE(AppliesStatuses(Gb11Drop::BackToCell, true));
    EXPECT_FALSE(AppliesStatuses(Gb11Drop::BackToStart, true));
    EXPECT_EQ(LightBoardWalls(), (std::vector<kit::ColRow>{{3, 0}, {2, 4}}));
}

}  // namespace
}  // namespace kesh::gb11
