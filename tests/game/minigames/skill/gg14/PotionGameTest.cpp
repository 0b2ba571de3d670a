#include "game/minigames/skill/gg14/PotionGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* potionsId = "C1_GG14_Potions";

// Design points of the sample template: potion n on the shelf, glass i near its bottom (inside it
// lifted or not), the shelf's Empty button.
Vector2 Gg14PotionAt(int n) { return {360.f + 120.f * static_cast<float>(n - 2), 740}; }
Vector2 Gg14GlassAt(int i) {
    const float xs[] = {660, 880, 1080};
    return {xs[i], 290};
}
constexpr Vector2 kGg14EmptyButton{400, 210};

class PotionGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(potionsId);
    }
    gg14::PotionGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg14::PotionGame>() : nullptr;
    }
    void ClickAt(Vector2 p, int button = 0) { Click(p.x, p.y, button); }
    // Chooses the potion and plays the rules' shortest clicks from a fill of glass 0, each pour
    // waited out.
    void Measure(int potion) {
        ClickAt(Gg14PotionAt(potion));
        auto clicks = gg14::Gg14Solve({10, 7, 3}, potion, 0);
        ASSERT_FALSE(clicks.empty());
        for (size_t i = 0; i < clicks.size(); ++i) {
            ClickAt(Gg14GlassAt(clicks[i]));
            if (i % 2 == 0 && i > 0) StepSeconds(0.7f);
        }
        StepSeconds(0.7f);  // the emptying into the flask
    }
};

TEST_F(PotionGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(potionsId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg14");
    EXPECT_EQ(row->rootType, "gg14.PotionGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(PotionGameTest, MeasuringEveryPotionLightsTheLampsAndUnlocks) {
    gg14::PotionGame* game = Game(OpenSettled(potionsId));
    ASSERT_NE(game, nullptr) << log.Joined();
    const gg14::Gg14Rules& rules = game->Rules();

    // A glass without a potion chosen, another button, a second finger, story mode: nothing.
    ClickAt(Gg14GlassAt(0));
    ClickAt(Gg14PotionAt(2), 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gg14PotionAt(2));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gg14PotionAt(2));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    ClickAt(Gg14PotionAt(2));
    VellicorGameManager::SetPlay();
    EXPECT_EQ(rules.Chosen(), 0);
    EXPECT_FALSE(rules.Pouring());

    // A potion chosen and put back; then chosen and filled: the shelf is covered.
    ClickAt(Gg14PotionAt(4));
    EXPECT_EQ(rules.Chosen(), 4);
    ClickAt(Gg14PotionAt(4));
    EXPECT_EQ(rules.Chosen(), 0);
    ClickAt(Gg14PotionAt(2));
    ClickAt(Gg14GlassAt(0));
    EXPECT_TRUE(rules.Pouring());
    EXPECT_EQ(rules.Amount(0), 10);
    ClickAt(Gg14PotionAt(3));
    EXPECT_EQ(rules.Chosen(), 2) << "the cover over the shelf takes the click";

    // A pour: the cover holds every click until it ends.
    ClickAt(Gg14GlassAt(0));
    ClickAt(Gg14GlassAt(1));
    EXPECT_EQ(rules.Amount(1), 7);
    EXPECT_TRUE(game->Busy());
    ClickAt(Gg14GlassAt(1));
    EXPECT_EQ(rules.Lifted(), -1);
    StepSeconds(0.7f);
    EXPECT_FALSE(game->Busy());

    // The Empty button gives the potion up.
    ClickAt(kGg14EmptyButton);
    EXPECT_FALSE(rules.Pouring());
    EXPECT_EQ(rules.Amount(0) + rules.Amount(1), 0);
    EXPECT_EQ(rules.LitCount(), 0);

    for (int potion : {2, 3, 5, 6}) Measure(potion);
    EXPECT_EQ(rules.LitCount(), 4);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Measure(8);
    EXPECT_TRUE(rules.IsWon());
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(rules.FlaskAmount(), 29);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_EQ(GameStatus(potionsId), 0);
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(potionsId), 1);
    for (int lamp = 0; lamp < gg14::Gg14Rules::LampCount; ++lamp) {
        auto* lit = Window()->gameGo->transform()->Find("Lamps/Lamp" + std::to_string(lamp) + "/Lit");
        ASSERT_NE(lit, nullptr);
        EXPECT_TRUE(lit->gameObject()->activeSelf()) << lamp;
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(PotionGameTest, ClosedMidPourOrMidEmptying) {
    // Mid-pour.
    ASSERT_NE(Game(OpenSettled(potionsId)), nullptr);
    ClickAt(Gg14PotionAt(6));
    ClickAt(Gg14GlassAt(0));
    ClickAt(Gg14GlassAt(0));
    ClickAt(Gg14GlassAt(1));
    StepSeconds(0.1f);
    Close();
    StepSeconds(2);
    EXPECT_FALSE(Shown());

    // Mid-emptying into the flask: a fresh game, nothing lit, nothing reported later.
    gg14::PotionGame* game = Game(OpenSettled(potionsId));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Rules().Chosen(), 0);
    ClickAt(Gg14PotionAt(6));
    auto clicks = gg14::Gg14Solve({10, 7, 3}, 6, 0);
    for (size_t i = 0; i < clicks.size(); ++i) {
        ClickAt(Gg14GlassAt(clicks[i]));
        if (i % 2 == 0 && i > 0) StepSeconds(0.7f);
    }
    ASSERT_TRUE(game->Busy()) << "emptying";
    Close();
    StepSeconds(2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    EXPECT_EQ(GameStatus(potionsId), 0);
}

}  // namespace
}  // namespace kesh::test
