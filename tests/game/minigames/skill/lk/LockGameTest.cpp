#include "game/minigames/skill/lk/LockGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* lkLockId = "C1_LK_WheelLock";

// Design points of the bundled template: wheel i, and slider n's track from its left end (0) to
// its right end (1).
Vector2 LkWheelAt(int i) { return {760.f + 200.f * static_cast<float>(i), 600.f}; }
Vector2 LkSliderAt(int n, float t) { return {730.f + 460.f * t, 390.f - 70.f * static_cast<float>(n)}; }

class LockGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(lkLockId);
    }
    lk::LockGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<lk::LockGame>() : nullptr;
    }
    void ClickWheel(int i, int times = 1) {
        for (int k = 0; k < times; ++k) Click(LkWheelAt(i).x, LkWheelAt(i).y);
    }
    void SlideTo(int n, float from, float to) { DragMouse(LkSliderAt(n, from), LkSliderAt(n, to)); }
};

TEST_F(LockGameTest, TheRegistryRowAppliesItsOwnStatuses) {
    const MiniGameRow* row = MiniGameRegistry::Find(lkLockId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "lk.LockGame");
    EXPECT_EQ(row->style, ReportStyle::OwnStatuses);
}

TEST_F(LockGameTest, TheRightCodeAppliesTheStatusesAtOnceAndAgain) {
    lk::LockGame* game = Game(OpenSettled(lkLockId));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->codes.size(), 3u);
    EXPECT_EQ(game->code, (std::vector<int>{2, 0, 5}));
    ClickWheel(0, 2);
    ClickWheel(1, 3);
    ClickWheel(2);
    EXPECT_EQ(game->Reports(), 0);
    ClickWheel(2);
    EXPECT_EQ(game->Reports(), 1);
    // Applied directly: no story mode, no waiting.
    EXPECT_EQ(GameStatus(lkLockId), 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    // Ten more clicks on one wheel bring the code back: applied again.
    ClickWheel(1, 10);
    EXPECT_EQ(game->Reports(), 2);
}

TEST_F(LockGameTest, SlidersTickOncePerTenthAndHalfSecond) {
    lk::LockGame* game = Game(OpenSettled(lkLockId));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->sliders.size(), 3u);
    SlideTo(0, 0.f, 1.f);  // a quick slide: one tick for its first move, then busy
    EXPECT_EQ(game->Ticks(), 1);
    EXPECT_TRUE(game->bs[0]);
    StepSeconds(0.6f);
    EXPECT_FALSE(game->bs[0]);
    SlideTo(1, 0.f, 0.9f);  // another slider has its own busy flag
    EXPECT_EQ(game->Ticks(), 2);
    StepSeconds(0.6f);
    // In story mode a slider does not tick.
    VellicorGameManager::SetStory();
    SlideTo(2, 0.f, 0.9f);
    VellicorGameManager::SetPlay();
    EXPECT_EQ(game->Ticks(), 2);
    EXPECT_EQ(game->Reports(), 0) << "the sliders have no part in the judgement";
}

TEST_F(LockGameTest, ClosedWhileASliderIsBusyOrAWheelTurns) {
    ASSERT_NE(Game(OpenSettled(lkLockId)), nullptr);
    SlideTo(0, 0.f, 0.7f);
    ClickWheel(0);
    Close();
    StepSeconds(1);  // the pending busy calls and the easing went with the window
    EXPECT_FALSE(Shown());
    EXPECT_EQ(GameStatus(lkLockId), 0);
}

}  // namespace
}  // namespace kesh::test
