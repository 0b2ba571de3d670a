/*
 * Covers a code box with four sliding handles, first its arithmetic and then the bundled game
 * under real mouse drags. A released handle snaps to the nearest of five notches and stores that
 * notch as its code. When the four codes read 1, 3, 2, 4 the release itself opens the box and
 * starts story mode, after which the handles stay put. The window tests depend on the handle
 * positions of the bundled template, which the drag helper computes.
 */
#include "game/minigames/skill/box/BoxGame.h"

#include <gtest/gtest.h>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/box/BoxRules.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

using box::BoxRules;

constexpr const char* boxId = "C1_BOX_CodeBox";
constexpr const char* boxSound = "room_chime";

TEST(BoxRulesTest, AHandleRestsOnTheNearestNotch) {
    // A slot from 100 (the top mark) down to -300: 100 a notch.
    const float up = 100, unit = BoxRules::UnitLength(100, -300);
    // Four notch lengths span the slot: (100 - -300) / 4 = 100.
    EXPECT_FLOAT_EQ(unit, 100);
    struct Case {
        const char* name;
        float y;
        int notch;
    };
    const Case cases[] = {
        {"at the top mark", 100, 0},
        {"just short of halfway to notch 1", 51, 0},
        {"halfway rounds down the slot", 50, 1},
        {"just above the middle of 2 and 3", -149, 2},
        {"just below it", -151, 3},
        {"at the bottom mark", -300, 4},
        {"below the bottom mark", -380, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The distance from the top mark in notch lengths, rounded and kept within 0 to 4: y =
        // -149 gives 2.49 and rests on 2, while y = -380 gives 4.8 and still stays on 4.
        EXPECT_EQ(BoxRules::Notch(c.y, up, unit), c.notch);
    }
    // No notch length (marks at one height, or before any move): notch 0, no division by zero.
    EXPECT_EQ(BoxRules::Notch(-50, 100, 0), 0);
    EXPECT_EQ(BoxRules::Notch(-50, 100, BoxRules::UnitLength(100, 100)), 0);
    EXPECT_FLOAT_EQ(BoxRules::NotchY(3, up, unit), -200);
    EXPECT_FLOAT_EQ(BoxRules::Clamp(150, up, -300), 100);
    EXPECT_FLOAT_EQ(BoxRules::Clamp(-400, up, -300), -300);

    EXPECT_TRUE(BoxRules::Solved({1, 3, 2, 4}));
    EXPECT_FALSE(BoxRules::Solved({1, 3, 4, 2}));
    // Three right codes are not enough; the list must have all four.
    EXPECT_FALSE(BoxRules::Solved({1, 3, 2}));
}

// Handle k of the bundled template at notch n, screen y upwards.
Vector2 BoxAt(int k, float notch) { return {690.f + 180.f * static_cast<float>(k), 690.f - 95.f * notch}; }

class CodeBoxTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(boxId);
    }
    box::BoxGame* OpenBox() {
        UI_MiniGameWindow* window = OpenSettled(boxId);
        return window && window->gameGo ? window->gameGo->GetComponent<box::BoxGame>() : nullptr;
    }
    // Both ends are in notches. The drag has to start where the handle rests now, so from must be
    // its current notch.
    void Slide(int k, float from, float to) {
        DragMouse(BoxAt(k, from), BoxAt(k, to));
        StepSeconds(0.1f);
    }
    static float HandleY(box::BoxGame* game, int k) {
        return dynamic_cast<RectTransform*>(game->handles[static_cast<size_t>(k)]->transform())->anchoredPosition.y;
    }
};

TEST_F(CodeBoxTest, HandlesSnapToNotchesAndTheLastRightReleaseOpens) {
    const MiniGameRow* row = MiniGameRegistry::Find(boxId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
    box::BoxGame* game = OpenBox();
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_EQ(game->handles.size(), 4u);
    // Later heights are measured from here, so the test needs no absolute coordinates of the
    // template.
    const float top = HandleY(game, 0);

    // A right-button drag does nothing.
    Input::InjectMouseMove(BoxAt(0, 0));
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(BoxAt(0, 3));
    Step();
    Input::InjectMouseButton(1, false);
    Step();
    EXPECT_FLOAT_EQ(HandleY(game, 0), top);

    // Let go below the bottom mark: notch 4, with the sound.
    Slide(3, 0, 5.5f);
    EXPECT_EQ(game->handles[3]->code, 4);
    // A notch is 95 units in the template, so the bottom one lies 4 * 95 = 380 below the top.
    EXPECT_NEAR(HandleY(game, 3), top - 380, 0.05f);
    EXPECT_EQ(Sounds(boxSound), 1);
    // A short slide (within 60 units) is silent; just above the middle of 2 and 3 rests on 2.
    Slide(2, 0, 0.6f);
    // 0.6 of a notch is 57 units, short enough to be silent but past halfway, so the handle still
    // moves on to notch 1.
    EXPECT_EQ(game->handles[2]->code, 1);
    EXPECT_EQ(Sounds(boxSound), 1);
    Slide(2, 1, 2.45f);
    EXPECT_EQ(game->handles[2]->code, 2);
    EXPECT_NEAR(HandleY(game, 2), top - 190, 0.05f);

    // Handles 2 and 3 already stand at 2 and 4, so this leaves handle 1 as the last wrong one and
    // nothing may open yet.
    Slide(0, 0, 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Slide(1, 0, 3);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1) << "opened by the release that puts the last handle right";
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(boxId), 1);

    // Story mode: the handles no longer move.
    Slide(0, 1, 4);
    EXPECT_EQ(game->handles[0]->code, 1);
}

TEST_F(CodeBoxTest, ClosedMidDrag) {
    box::BoxGame* game = OpenBox();
    ASSERT_NE(game, nullptr);
    // The last argument keeps the button down, so the window closes while the handle is still
    // held; the release comes after the close.
    DragMouse(BoxAt(1, 0), BoxAt(1, 2), true);
    Close();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    game = OpenBox();
    ASSERT_NE(game, nullptr);
    // The broken-off drag must leave no trace in the reopened game, neither in the code nor in a
    // drag that still counts as running.
    EXPECT_EQ(game->handles[1]->code, 0);
    Slide(1, 0, 3);
    EXPECT_EQ(game->handles[1]->code, 3) << "a fresh box takes drags";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
