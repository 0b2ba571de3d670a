#include "game/minigames/skill/gg11/CakeGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg11CakeId = "C1_GG11_Cake";

// Design points of the unturned sample cake: the fruit spots, the open poison at the centre.
constexpr Vector2 kGg11Centre{960, 500};
Vector2 Gg11SpotAt(int spot) {
    const Vector2 offsets[] = {{120, 120}, {-120, 120}, {-120, -120}, {120, -120}};
    return kGg11Centre + offsets[spot];
}

class FruitCakeGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg11CakeId);
    }
    gg11::CakeGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg11::CakeGame>() : nullptr;
    }
    void ClickAt(Vector2 p, int button = 0) { Click(p.x, p.y, button); }
};

TEST_F(FruitCakeGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg11CakeId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg11");
    EXPECT_EQ(row->rootType, "gg11.CakeGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(FruitCakeGameTest, DragsTurnTheCakeFruitsLiftAndThePoisonGoes) {
    gg11::CakeGame* game = Game(OpenSettled(kGg11CakeId));
    ASSERT_NE(game, nullptr) << log.Joined();
    const gg11::Gg11Rules& rules = game->Rules();

    // A full-width drag is one turn: the cake looks as it did.
    DragMouse({700, 260}, {1300, 260});
    EXPECT_NEAR(rules.Percent(), 1, 1e-3f);
    Step();
    // Half a turn: the fruit of spot 0 comes round to spot 2's place.
    DragMouse({700, 260}, {1000, 260});
    EXPECT_NEAR(rules.Percent(), 0.5f, 1e-3f);
    Step();
    ClickAt(Gg11SpotAt(2));
    EXPECT_TRUE(rules.Up(0));
    // A drag lowers it; half a turn back.
    DragMouse({1000, 260}, {700, 260});
    EXPECT_FALSE(rules.Up(0));
    EXPECT_NEAR(rules.Percent(), 0, 1e-3f);
    StepSeconds(0.4f);

    // Ignored: the right button, a second finger's drag, story mode.
    ClickAt(Gg11SpotAt(1), 1);
    EXPECT_FALSE(rules.Up(1));
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, {700, 260});
    Step();
    for (int i = 1; i <= 6; ++i) {
        Input::InjectTouch(1, TouchPhase::Moved, {700.f + 40.f * static_cast<float>(i), 260});
        Step();
    }
    Input::InjectTouch(1, TouchPhase::Ended, {940, 260});
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    EXPECT_NEAR(rules.Percent(), 0, 1e-3f);
    VellicorGameManager::SetStory();
    ClickAt(Gg11SpotAt(1));
    DragMouse({700, 260}, {900, 260});
    VellicorGameManager::SetPlay();
    EXPECT_FALSE(rules.Up(1));
    EXPECT_NEAR(rules.Percent(), 0, 1e-3f);

    // Lifting a fruit shows the poison under it; the poison goes when its animation ends.
    ClickAt(Gg11SpotAt(0));
    StepSeconds(0.4f);
    ClickAt(Gg11SpotAt(0));
    EXPECT_TRUE(rules.Removing(0));
    EXPECT_TRUE(rules.Up(0)) << "the click went to the poison under the lifted fruit";
    ClickAt(Gg11SpotAt(2));
    StepSeconds(0.4f);
    ClickAt(Gg11SpotAt(2));
    EXPECT_TRUE(rules.Removing(1));
    ClickAt(kGg11Centre);
    EXPECT_TRUE(rules.Removing(2));
    EXPECT_FALSE(rules.IsWon()) << "won when the last animation ends, not at its click";
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    StepSeconds(0.6f);
    EXPECT_TRUE(rules.IsWon());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(kGg11CakeId), 1);
    EXPECT_EQ(Errors(), "");
}

TEST_F(FruitCakeGameTest, ClosedMidDragMidLiftOrMidRemoval) {
    ASSERT_NE(Game(OpenSettled(kGg11CakeId)), nullptr);
    DragMouse({700, 260}, {900, 260}, true);  // the button still down
    Close();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_FALSE(Shown());

    ASSERT_NE(Game(OpenSettled(kGg11CakeId)), nullptr);
    ClickAt(Gg11SpotAt(0));
    Step();
    Close();  // mid-lift
    StepSeconds(1);

    gg11::CakeGame* game = Game(OpenSettled(kGg11CakeId));
    ASSERT_NE(game, nullptr);
    EXPECT_NEAR(game->Percent(), 0, 1e-6f) << "a fresh cake";
    ClickAt(Gg11SpotAt(0));
    StepSeconds(0.4f);
    ClickAt(Gg11SpotAt(0));
    ClickAt(Gg11SpotAt(2));
    StepSeconds(0.4f);
    ClickAt(Gg11SpotAt(2));
    ClickAt(kGg11Centre);
    Close();  // mid-removal
    StepSeconds(2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    EXPECT_EQ(GameStatus(kGg11CakeId), 0);
}

}  // namespace
}  // namespace kesh::test
