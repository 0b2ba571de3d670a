#include "game/minigames/skill/gb2/DartsBoard.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/gb2/Darts.h"
#include "game/minigames/skill/gb2/DartsController.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* flightId = "C1_GB2_Flight";

// The bundled template's panel on the screen's centre at scale 1: the swiped dart at (1410, 740),
// the held dart at (1410, 340), the throw line of the swiped dart at x 1210, the board spanning
// x 280..540.
const Vector2 kGb2Swiped{1410, 740};
const Vector2 kGb2Held{1410, 340};

class DartFlightTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(flightId);
    }
    gb2::DartsBoard* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb2::DartsBoard>() : nullptr;
    }
    // A mouse drag of `frames` moves; the button stays down at the end when `hold` is set.
    void Drag(Vector2 from, Vector2 to, int frames, bool hold = false, int button = 0) {
        Input::InjectMouseMove(from);
        Step();
        Input::InjectMouseButton(button, true);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        if (hold) return;
        Input::InjectMouseButton(button, false);
        Step();
    }
};

TEST_F(DartFlightTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(flightId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb2");
    EXPECT_EQ(row->rootType, "gb2.DartsBoard");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(DartFlightTest, ASwipeToTheRightNeverThrowsAndPutsTheEndPointBack) {
    gb2::DartsBoard* game = Game(OpenSettled(flightId));
    ASSERT_NE(game, nullptr);
    gb2::Darts* dart = game->swiped.get();
    const Vector3 placed = dart->controlPoints[3];
    // Left a little (not past the throw line) moves the end point; back to the right restores it.
    Drag(kGb2Swiped, {kGb2Swiped.x - 150, kGb2Swiped.y}, 4, true);
    StepSeconds(0.1f);
    EXPECT_FALSE(dart->isFire);
    EXPECT_LT(dart->controlPoints[3].x, placed.x);
    for (int i = 1; i <= 4; ++i) {
        Input::InjectMouseMove({kGb2Swiped.x - 150 + 100.f * static_cast<float>(i), kGb2Swiped.y});
        Step();
    }
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_FALSE(dart->isFire);
    EXPECT_FLOAT_EQ(dart->controlPoints[3].x, placed.x);
    // Held still past nothing: a drag that does not move keeps its flight length (no NaN).
    Drag({kGb2Swiped.x + 100, kGb2Swiped.y}, {kGb2Swiped.x + 100, kGb2Swiped.y}, 6);
    StepSeconds(0.2f);
    EXPECT_FALSE(dart->isFire);
    EXPECT_TRUE(std::isfinite(dart->timeDelta));
    EXPECT_GE(dart->timeDelta, dart->timeDeltaClamp.x);
    // The right button drags nothing.
    Vector3 at = dart->transform()->position();
    Drag({at.x, at.y}, {at.x - 500, at.y}, 6, false, 1);
    StepSeconds(0.2f);
    EXPECT_FALSE(dart->isFire);
}

TEST_F(DartFlightTest, BothDartsFlyOntoTheBoardAndUnlock) {
    gb2::DartsBoard* game = Game(OpenSettled(flightId));
    ASSERT_NE(game, nullptr);
    gb2::Darts* swiped = game->swiped.get();
    gb2::DartsController* held = game->held.get();

    Drag(kGb2Swiped, {1000, kGb2Swiped.y}, 12);
    EXPECT_TRUE(swiped->isFire);
    EXPECT_GE(swiped->timeDelta, 15.f);
    EXPECT_LE(swiped->timeDelta, 60.f);
    EXPECT_FALSE(game->Solved());
    StepSeconds(1.5f);
    EXPECT_TRUE(swiped->Landed());
    EXPECT_TRUE(game->OnBoard(swiped->transform()));

    // Held: the end point swings within its range and the preview shows ten dots.
    Input::InjectMouseMove(kGb2Held);
    Step();
    Input::InjectMouseButton(0, true);
    Step(30);
    EXPECT_TRUE(held->isPressed);
    EXPECT_EQ(held->lines.size(), 10u);
    EXPECT_GT(held->xPos, 0.f);
    EXPECT_LT(held->xPos, 1.f);
    for (int i = 1; i <= 10; ++i) {
        Input::InjectMouseMove({kGb2Held.x - 3.f * static_cast<float>(i), kGb2Held.y});
        Step();
    }
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_TRUE(held->isFired);
    EXPECT_TRUE(held->lines.empty());
    StepSeconds(1.2f);
    EXPECT_TRUE(held->Landed());
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(flightId), 1);
}

TEST_F(DartFlightTest, ClosedMidFlightOrWhileHeld) {
    for (bool inFlight : {true, false}) {
        gb2::DartsBoard* game = Game(OpenSettled(flightId));
        ASSERT_NE(game, nullptr);
        if (inFlight) {
            Drag(kGb2Swiped, {1000, kGb2Swiped.y}, 12);
            StepSeconds(0.1f);
        } else {
            Input::InjectMouseMove(kGb2Held);
            Step();
            Input::InjectMouseButton(0, true);
            Step(20);
        }
        Close();
        Input::InjectMouseButton(0, false);
        StepSeconds(2);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Posts("OnMGStoryModel"), 0);
        EXPECT_EQ(GameStatus(flightId), 0);
    }
}

}  // namespace
}  // namespace kesh::test
