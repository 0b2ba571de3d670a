#include "game/minigames/placement/gb11/GameCodeManagerGB11.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb11CodeId = "C1_GB11_Code";

// The design point of wheel i of the bundled template.
Vector2 Gb11WheelAt(int i) { return {760.f + 200.f * static_cast<float>(i), 500.f}; }

class GameCodeManagerGB11Test : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gb11CodeId);
    }
    gb11::GameCodeManagerGB11* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb11::GameCodeManagerGB11>() : nullptr;
    }
    void ClickWheel(int i, int times = 1, int button = 0) {
        for (int k = 0; k < times; ++k) Click(Gb11WheelAt(i).x, Gb11WheelAt(i).y, button);
    }
    static std::vector<int> Digits(gb11::GameCodeManagerGB11* game) {
        std::vector<int> out;
        for (const auto& wheel : game->codes) out.push_back(wheel ? wheel->code : -1);
        return out;
    }
};

TEST_F(GameCodeManagerGB11Test, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb11CodeId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb11");
    EXPECT_EQ(row->rootType, "gb11.GameCodeManagerGB11");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(GameCodeManagerGB11Test, ClicksTurnTheWheelsAndTheLastDigitUnlocks) {
    gb11::GameCodeManagerGB11* game = Game(OpenSettled(gb11CodeId));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->codes.size(), 3u);
    EXPECT_EQ(game->answer, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Digits(game), (std::vector<int>{0, 0, 0}));

    // Ignored: another button, a click in story mode.
    ClickWheel(0, 1, 1);
    VellicorGameManager::SetStory();
    ClickWheel(0);
    VellicorGameManager::SetPlay();
    EXPECT_EQ(Digits(game), (std::vector<int>{0, 0, 0}));

    // A wheel turns past 9 back to 0; twelve clicks show 2.
    ClickWheel(2, 12);
    EXPECT_EQ(game->codes[2]->index, 12);
    EXPECT_EQ(game->codes[2]->code, 2);
    // The last wheel clicked completes the answer, whichever it is: here the first.
    ClickWheel(1);
    ClickWheel(0, 2);
    EXPECT_EQ(game->Unlocks(), 0);
    ClickWheel(0);
    EXPECT_EQ(Digits(game), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(game->Unlocks(), 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gb11CodeId), 1);
    // In story mode the wheels no longer turn.
    ClickWheel(0);
    EXPECT_EQ(game->codes[0]->code, 3);
}

TEST_F(GameCodeManagerGB11Test, ClosedMidTurnOrWithThePendingStatus) {
    // Mid-turn: the wheel's easing and the game go with the window.
    ASSERT_NE(Game(OpenSettled(gb11CodeId)), nullptr);
    ClickWheel(0);
    Step();
    Close();
    StepSeconds(1);
    EXPECT_FALSE(Shown());

    // Between Unlock and its status: the close writes the status, nothing runs later.
    gb11::GameCodeManagerGB11* game = Game(OpenSettled(gb11CodeId));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Digits(game), (std::vector<int>{0, 0, 0})) << "a fresh instance starts from the template";
    ClickWheel(0, 3);
    ClickWheel(1);
    ClickWheel(2, 2);
    ASSERT_EQ(Posts("OnMGStoryModel"), 1);
    Close();
    EXPECT_EQ(GameStatus(gb11CodeId), 1);
    StepSeconds(2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
}

}  // namespace
}  // namespace kesh::test
