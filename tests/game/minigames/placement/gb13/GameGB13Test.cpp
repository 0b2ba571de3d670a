#include "game/minigames/placement/gb13/GameGB13.h"

#include <cmath>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/placement/gb13/AntMgrGB13.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb13Id = "C1_GB13_Rings";

// Screen points of the bundled template (the panel at the screen's centre, y upwards).
constexpr Vector2 gb13BigRing{1070, 510};
constexpr Vector2 gb13SmallRing{900, 510};
constexpr Vector2 gb13Ant{1260, 360};
constexpr Vector2 gb13Picture{620, 750};

// The z angle of a transform in -180..180.
float Gb13ZAngle(const Transform* t) {
    float z = std::fmod(t->localEulerAngles().z, 360.f);
    if (z > 180) z -= 360;
    if (z <= -180) z += 360;
    return z;
}
float Gb13Wrapped(float degrees) {
    float z = std::fmod(degrees, 360.f);
    if (z > 180) z -= 360;
    if (z <= -180) z += 360;
    return z;
}

class GameGB13Test : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gb13Id);
    }
    gb13::GameGB13* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb13::GameGB13>() : nullptr;
    }
    // Opens the game and waits out the window's growth and the rings' opening turn.
    gb13::GameGB13* OpenRings() {
        gb13::GameGB13* game = Game(OpenSettled(gb13Id));
        StepSeconds(0.5f);
        return game;
    }
    void ClickAt(Vector2 p, int button = 0) { Click(p.x, p.y, button); }
    // A click on a ring, then the turn's 0.3 s.
    void Turn(Vector2 ring, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ClickAt(ring);
            StepSeconds(0.35f);
        }
    }
};

TEST_F(GameGB13Test, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb13Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb13");
    EXPECT_EQ(row->rootType, "gb13.GameGB13");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(GameGB13Test, TurnsAreGatedThenTheTargetsShowZeroAndUnlock) {
    gb13::GameGB13* game = OpenRings();
    ASSERT_NE(game, nullptr) << log.Joined();
    EXPECT_FALSE(game->Locked()) << "the opening turn is over";
    EXPECT_EQ(game->CoverSkin(), "1");
    EXPECT_NEAR(Gb13ZAngle(game->bigRing.get()), 0, 0.01f);

    // Ignored: the right button, a second finger, story mode.
    ClickAt(gb13BigRing, 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, gb13BigRing);
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, gb13BigRing);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    ClickAt(gb13BigRing);
    VellicorGameManager::SetPlay();
    StepSeconds(0.35f);
    EXPECT_EQ(game->Rules().Big(), 0);

    // A click on either ring during a turn is ignored.
    ClickAt(gb13BigRing);
    EXPECT_TRUE(game->Locked());
    ClickAt(gb13SmallRing);
    ClickAt(gb13BigRing);
    StepSeconds(0.35f);
    EXPECT_EQ(game->Rules().Big(), 1);
    EXPECT_EQ(game->Rules().Small(), 0);
    EXPECT_EQ(game->CoverSkin(), "2");
    EXPECT_NEAR(Gb13ZAngle(game->bigRing.get()), -45, 0.01f);

    // Small ring to 6: the cover shows the small ring's "7"; then the big ring's last step solves.
    Turn(gb13SmallRing, 6);
    EXPECT_EQ(game->CoverSkin(), "7");
    EXPECT_NEAR(Gb13ZAngle(game->smallRing.get()), Gb13Wrapped(-270), 0.01f);
    // Turned about the screen axis only: a ring tipped over would show its face mirrored.
    for (const Transform* ring : {game->bigRing.get(), game->smallRing.get()}) {
        EXPECT_NEAR(ring->localRotation().x, 0, 1e-4f);
        EXPECT_NEAR(ring->localRotation().y, 0, 1e-4f);
    }
    Turn(gb13BigRing);
    EXPECT_EQ(game->CoverSkin(), "3");
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Turn(gb13BigRing);
    EXPECT_TRUE(game->Rules().IsSolved());
    EXPECT_EQ(game->CoverSkin(), "0");
    EXPECT_TRUE(game->Locked());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);

    // No further click is taken; the status follows 0.6 s after Unlock.
    Turn(gb13BigRing);
    EXPECT_EQ(game->Rules().Big(), 3);
    StepSeconds(0.3f);
    EXPECT_EQ(GameStatus(gb13Id), 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
}

TEST_F(GameGB13Test, SolvedBeforeTheRingsStandAtTheirTargetsAtOnce) {
    GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "3-1924B-2", "2"));
    gb13::GameGB13* game = Game(Open(gb13Id, false));
    ASSERT_NE(game, nullptr);
    Step();
    EXPECT_NEAR(Gb13ZAngle(game->bigRing.get()), Gb13Wrapped(-135), 0.01f);
    EXPECT_NEAR(Gb13ZAngle(game->smallRing.get()), Gb13Wrapped(-270), 0.01f);
    EXPECT_FALSE(game->Locked());
    StepSeconds(1.5f);
    EXPECT_EQ(game->CoverSkin(), "default") << "the authored skin stays";
    EXPECT_EQ(game->Rules().Big(), 0) << "the positions keep their values";
    EXPECT_NEAR(Gb13ZAngle(game->bigRing.get()), Gb13Wrapped(-135), 0.01f);
}

TEST_F(GameGB13Test, ThePictureFadesInAndDragsWithinItsLimits) {
    gb13::GameGB13* game = OpenRings();
    ASSERT_NE(game, nullptr);
    EXPECT_FLOAT_EQ(game->bg->color.a, 1);
    auto* picture = dynamic_cast<RectTransform*>(game->bg->transform());
    ASSERT_NE(picture, nullptr);
    const Vector2 start = picture->anchoredPosition;

    // Far right and far down: held at maxPos x and minPos y.
    DragMouse(gb13Picture, gb13Picture + Vector2{300, -300});
    EXPECT_FLOAT_EQ(picture->anchoredPosition.x, 40);
    EXPECT_FLOAT_EQ(picture->anchoredPosition.y, -50);
    // The right button moves nothing.
    Vector2 at = picture->anchoredPosition;
    Input::InjectMouseMove(gb13Picture + Vector2{40, -30});
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    for (int i = 1; i <= 6; ++i) {
        Input::InjectMouseMove(gb13Picture + Vector2{40.f - 50.f * static_cast<float>(i), -30});
        Step();
    }
    Input::InjectMouseButton(1, false);
    Step();
    EXPECT_EQ(picture->anchoredPosition, at);
    // Back left and up past the other limits.
    DragMouse(gb13Picture + Vector2{40, -30}, gb13Picture + Vector2{-400, 400});
    EXPECT_FLOAT_EQ(picture->anchoredPosition.x, -40);
    EXPECT_FLOAT_EQ(picture->anchoredPosition.y, 10);
    EXPECT_NE(picture->anchoredPosition, start);

    // The sun follows its point of the picture.
    Step();
    EXPECT_NEAR(game->sunTag->position().x, game->sunPoint->position().x, 0.01f);
    EXPECT_NEAR(game->sunTag->position().y, game->sunPoint->position().y, 0.01f);
}

TEST_F(GameGB13Test, TheAntsFirstClickEndsItsIdleLoopLaterClicksPlayInTurn) {
    gb13::GameGB13* game = OpenRings();
    ASSERT_NE(game, nullptr);
    auto* ant = game->GetComponentInChildren<gb13::AntMgrGB13>();
    ASSERT_NE(ant, nullptr);
    ASSERT_TRUE(ant->Cycle().Busy()) << "idling";
    ClickAt(gb13Ant);
    EXPECT_TRUE(ant->Cycle().Clicked());
    EXPECT_TRUE(ant->clickArea->activeSelf());
    StepSeconds(1);
    EXPECT_FALSE(ant->Cycle().Busy()) << "the loop ended after its cycle";
    EXPECT_EQ(ant->Cycle().Index(), 0);

    for (const char* expected : {"act1", "act2", "act3", "act1"}) {
        SCOPED_TRACE(expected);
        ClickAt(gb13Ant);
        EXPECT_FALSE(ant->clickArea->activeSelf()) << "hidden while it plays";
        EXPECT_EQ(ant->Playing(), "act0");
        StepSeconds(0.45f);
        EXPECT_EQ(ant->Playing(), expected);
        StepSeconds(0.55f);
        EXPECT_EQ(ant->Playing(), "loop");
        EXPECT_TRUE(ant->clickArea->activeSelf());
    }
}

TEST_F(GameGB13Test, ClosedMidTurnMidOpeningAndMidAntClick) {
    // During the pending opening turn.
    ASSERT_NE(Game(Open(gb13Id, false)), nullptr);
    StepSeconds(0.2f);
    Close();
    StepSeconds(1);

    // During a ring's tween.
    ASSERT_NE(OpenRings(), nullptr);
    ClickAt(gb13BigRing);
    Close();
    StepSeconds(1);

    // During the ant's click animation and a picture drag held down.
    ASSERT_NE(OpenRings(), nullptr);
    ClickAt(gb13Ant);
    StepSeconds(1);
    ClickAt(gb13Ant);
    DragMouse(gb13Picture, gb13Picture + Vector2{50, 0}, /*hold=*/true);
    Close();
    StepSeconds(1);
    Input::InjectMouseButton(0, false);
    Step();

    // A fresh opening plays from the start.
    gb13::GameGB13* game = OpenRings();
    ASSERT_NE(game, nullptr);
    Turn(gb13BigRing);
    EXPECT_EQ(game->Rules().Big(), 1);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
