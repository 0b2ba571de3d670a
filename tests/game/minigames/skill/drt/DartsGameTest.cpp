#include "game/minigames/skill/drt/DartsGameController.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* dartsId = "C1_DRT_Darts";

// The bundled template: the root at scale 0.8 on the screen's centre, the target's centre at
// board (-420, -40); a target point (x, y) is the design point (624 + 0.8 x, 508 + 0.8 y).
Vector2 DrtScreen(float x, float y) { return {624.f + 0.8f * x, 508.f + 0.8f * y}; }
const Vector2 kDrtThrow{1616, 172};

// Fields of the seed's first three rounds (target 70, 67, 63) at their places in the target,
// with the powers that land on them at their height (x = 465 - 9.3 power).
struct DrtShot {
    float x, y;
    float power;
    int score;
};
constexpr DrtShot kDrtRound1{134, -380, 35, 68};
constexpr DrtShot kDrtRound2a{134, 380, 35, 60};
constexpr DrtShot kDrtRound2b{-134, 380, 65, 5};
constexpr DrtShot kDrtRound3{0, 145, 50, 64};
constexpr DrtShot kDrtRound4a{0, 145, 50, 36};
constexpr DrtShot kDrtRound4b{-323, -234, 85, 40};

class DartsGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(dartsId);
    }
    drt::DartsGameController* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<drt::DartsGameController>() : nullptr;
    }
    static drt::Dart* DartOf(drt::DartsGameController* game, int i) { return game->dartTargetPanel->DartAt(i); }
    static float HolderY(drt::DartsGameController* game, int i) { return DartOf(game, i)->Holder()->anchoredPosition.y; }

    void Aim(float x, float y, int button = 0) {
        Vector2 at = DrtScreen(x, y);
        Click(at.x, at.y, button);
    }
    // Waits for the bar to rise to just under `power` (a click takes three frames of 0.01 s,
    // one power each), then clicks the throw button.
    void ThrowAt(drt::DartsGameController* game, float power) {
        for (int i = 0; i < 400; ++i) {
            float phase = game->powerSlider->Phase();
            if (phase < 1 && std::abs(game->powerSlider->Value() - (power - 3)) < 0.6f) break;
            Step();
        }
        Click(kDrtThrow.x, kDrtThrow.y);
    }
    // Aims at the shot's field, throws and waits out the flight; the dart scored the shot's score.
    void Shoot(drt::DartsGameController* game, DrtShot shot) {
        const std::string scored = "darts: dart " + std::to_string(game->Rules().CurrentDart()) + " scored " + std::to_string(shot.score) + ",";
        const int before = log.Count(scored);
        Aim(shot.x, shot.y);
        ThrowAt(game, shot.power);
        StepSeconds(0.6f);
        EXPECT_EQ(log.Count(scored), before + 1) << scored;
    }
};

TEST_F(DartsGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(dartsId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "drt");
    EXPECT_EQ(row->rootType, "drt.DartsGameController");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(DartsGameTest, TheBoardShowsTheSeededRound) {
    drt::DartsGameController* game = Game(OpenSettled(dartsId));
    ASSERT_NE(game, nullptr);
    const drt::DrtRules& rules = game->Rules();
    EXPECT_EQ(rules.Target(), 70);
    EXPECT_EQ(game->dartGamePanel->targetgrade->GetText(), "70");
    EXPECT_EQ(game->center->pointText->GetText(), std::to_string(rules.Numbers()[0]));
    for (int k = 1; k <= 3; ++k) {
        const auto& fields = k == 1 ? game->round1 : k == 2 ? game->round2 : game->round3;
        ASSERT_EQ(fields.size(), rules.Ring(k).size());
        for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->Point(), rules.NumberOf({k, static_cast<int>(i)}));
    }
    EXPECT_EQ(game->dartGamePanel->doubleColor->color, drt::DartGamePanel::ColorOf(rules.Doubling()));
    EXPECT_EQ(game->dartGamePanel->halveColor->color, drt::DartGamePanel::ColorOf(rules.Halving()));
    EXPECT_EQ(game->dartGamePanel->lights[0]->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(DartsGameTest, AimingSetsTheHeightAndTheRightPowerThenTheDartScoresWhereItLands) {
    drt::DartsGameController* game = Game(OpenSettled(dartsId));
    ASSERT_NE(game, nullptr);
    drt::DartTargetPanel* panel = game->dartTargetPanel.get();

    // Ignored: the right button, a second finger, a click in story mode.
    Aim(0, 300, 1);
    Vector2 finger = DrtScreen(0, 300);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, finger);
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, finger);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    Aim(0, 300);
    VellicorGameManager::SetPlay();
    EXPECT_FALSE(panel->frontSight->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(HolderY(game, 0), -40);

    // A click on the target: line, mark and dart at its height; the marker at the power that
    // lands on the mark (mark x 134 of the target: power (465 - 134) / 9.3).
    Aim(kDrtRound2a.x, kDrtRound2a.y);
    EXPECT_TRUE(panel->frontSight->gameObject()->activeSelf());
    EXPECT_NEAR(panel->Line->anchoredPosition.y, 340, 0.5f);
    EXPECT_NEAR(HolderY(game, 0), 340, 0.5f);
    drt::PowerSlider* bar = game->powerSlider.get();
    ASSERT_TRUE(bar->correctPower->gameObject()->activeSelf());
    float p = (465.f - 134.f) / 930.f;
    EXPECT_NEAR(bar->correctPower->anchoredPosition.y, -300 + 600 * p, 0.5f);

    // The throw: the bar stops, the dart flies; a second throw and clicks on the target wait.
    ThrowAt(game, kDrtRound2a.power);
    EXPECT_FALSE(bar->Playing());
    EXPECT_TRUE(DartOf(game, 0)->isPlayTween);
    EXPECT_NEAR(game->power, kDrtRound2a.power, 2.f);
    Click(kDrtThrow.x, kDrtThrow.y);
    Aim(0, 0);
    EXPECT_NEAR(panel->Line->anchoredPosition.y, 340, 0.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(game->Rules().Point(0), 14) << "the outer field above right scores 14 in the first round";
    EXPECT_EQ(game->Rules().CurrentDart(), 1);
    EXPECT_EQ(game->dartGamePanel->grade1->GetText(), "4");
    EXPECT_EQ(game->dartGamePanel->grade2->GetText(), "1");
    EXPECT_EQ(game->dartGamePanel->grade3->GetText(), "0");
    // Below the window: the dart fades and stays, the next one comes ready, the lock clears later.
    EXPECT_TRUE(bar->Playing());
    EXPECT_FALSE(bar->correctPower->gameObject()->activeSelf());
    EXPECT_FALSE(panel->frontSight->gameObject()->activeSelf());
    EXPECT_TRUE(game->Busy());
    StepSeconds(0.6f);
    EXPECT_FALSE(game->Busy());
    EXPECT_NEAR(DartOf(game, 0)->image->color.a, 0.5f, 0.01f);
    EXPECT_NEAR(DartOf(game, 1)->Holder()->anchoredPosition.x, 300, 0.5f);
    EXPECT_NEAR(HolderY(game, 1), -40, 0.5f);
    EXPECT_NEAR(panel->Line->anchoredPosition.y, -40, 0.5f);
    EXPECT_FALSE(DartOf(game, 1)->DragLock);
}

TEST_F(DartsGameTest, OnlyTheDartInHandDragsAndOnlyWithinItsLimits) {
    drt::DartsGameController* game = Game(OpenSettled(dartsId));
    ASSERT_NE(game, nullptr);
    Vector2 hand = DrtScreen(720, 0);  // the dart in hand: board (300, -40)
    DragMouse(hand, {hand.x, hand.y + 160});
    EXPECT_NEAR(HolderY(game, 0), 160, 1.f);
    EXPECT_NEAR(game->dartTargetPanel->Line->anchoredPosition.y, 160, 1.f);
    // Above the upper limit the dart stays at its last height within it.
    Vector2 now = DrtScreen(720, 200);
    DragMouse(now, {now.x, now.y + 500});
    EXPECT_LE(HolderY(game, 0), 425.f);
    // The right button, and a dart in the rack, move nothing.
    float before = HolderY(game, 0);
    Input::InjectMouseMove(now);
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove({now.x, now.y - 200});
    Step(3);
    Input::InjectMouseButton(1, false);
    Step();
    EXPECT_FLOAT_EQ(HolderY(game, 0), before);
    Vector2 rack = DrtScreen(980, -340);  // dart 1: board (560, -380)
    DragMouse(rack, {rack.x, rack.y + 200});
    EXPECT_FLOAT_EQ(HolderY(game, 1), -380);
}

TEST_F(DartsGameTest, ThreeWonRoundsUnlockAfterALossBetween) {
    drt::DartsGameController* game = Game(OpenSettled(dartsId));
    ASSERT_NE(game, nullptr);
    Shoot(game, kDrtRound1);
    EXPECT_EQ(game->Rules().Level(), 1);
    EXPECT_EQ(game->dartGamePanel->lights[0]->color, (Color{1, 235 / 255.f, 4 / 255.f, 1}));
    StepSeconds(0.6f);  // the reset
    EXPECT_EQ(game->Rules().Target(), 67);
    EXPECT_EQ(game->dartGamePanel->grade1->GetText(), "0");
    // 60 then 60 again passes 70: lost at once, a new draw, the lamp stays.
    Shoot(game, kDrtRound2a);
    StepSeconds(0.6f);
    Shoot(game, kDrtRound2a);
    EXPECT_EQ(game->Rules().Level(), 1);
    EXPECT_EQ(game->Rules().Total(), 0);
    EXPECT_FALSE(game->Busy());
    EXPECT_EQ(game->Rules().Target(), 63) << "the loss drew the next round";
    Shoot(game, kDrtRound3);
    EXPECT_EQ(game->Rules().Level(), 2);
    StepSeconds(0.6f);
    // The fourth draw (target 75): 36 below the window, then 40 wins it and the game.
    EXPECT_EQ(game->Rules().Target(), 75);
    Shoot(game, kDrtRound4a);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    StepSeconds(0.6f);
    Shoot(game, kDrtRound4b);
    EXPECT_TRUE(game->Rules().Solved());
    EXPECT_EQ(game->dartGamePanel->lights[2]->color, (Color{1, 235 / 255.f, 4 / 255.f, 1}));
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(dartsId), 1);
    // Solved: the target and the button take nothing more.
    VellicorGameManager::miniGameUnlocking() = false;
    Aim(0, 0);
    EXPECT_FALSE(game->dartTargetPanel->frontSight->gameObject()->activeSelf());
}

TEST_F(DartsGameTest, ClosedMidFlightWithAPendingLockOrReset) {
    struct Case {
        const char* name;
        DrtShot shot;
        float flight;  // seconds stepped after the throw before the close
    };
    const Case cases[] = {
        {"mid-flight", kDrtRound1, 0.2f},
        {"the lock pending after a dart below the window", kDrtRound2a, 0.55f},
        {"the reset pending after a won round", kDrtRound1, 0.55f},
    };
    for (const Case& c : cases) {
        drt::DartsGameController* game = Game(OpenSettled(dartsId));
        ASSERT_NE(game, nullptr) << c.name;
        Aim(c.shot.x, c.shot.y);
        ThrowAt(game, c.shot.power);
        StepSeconds(c.flight);
        Close();
        StepSeconds(2);
        EXPECT_FALSE(Shown()) << c.name;
        EXPECT_EQ(Posts("OnMGStoryModel"), 0) << c.name;
        EXPECT_EQ(GameStatus(dartsId), 0) << c.name;
    }
}

}  // namespace
}  // namespace kesh::test
