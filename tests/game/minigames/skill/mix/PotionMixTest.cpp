/*
 * Plays the bundled potion game through its window, clicking bottles by screen position. A click
 * lowers the bottle's count at once, while the potion's own count follows when the dose arrives
 * about half a second later. Winning and spoiling are shown only after arrival, so the tests step
 * time in stages and check both sets of counts between them.
 */
#include "game/minigames/skill/mix/PotionDataManager.h"

#include <gtest/gtest.h>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/mix/MixPieces.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* mixId = "C1_MIX_Potions";

// Bottle k (yellow, blue, red) of the bundled template, screen y upwards.
Vector2 MixBottle(int k) { return {630.f + 170.f * static_cast<float>(k), 520}; }

class PotionMixTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(mixId);
    }
    mix::PotionDataManager* OpenPotions() {
        UI_MiniGameWindow* window = OpenSettled(mixId);
        return window && window->gameGo ? window->gameGo->GetComponent<mix::PotionDataManager>() : nullptr;
    }
    mix::ClickSpinePlayBottle* Bottle(mix::PotionDataManager* game, int k) const {
        // Components without a potionDataManager are passed over, whatever their buttelId. The ids
        // follow the order of MixBottle: 0 yellow, 1 blue, 2 red.
        for (auto* b : game->gameObject()->GetComponentsInChildren<mix::ClickSpinePlayBottle>(true))
            if (b->potionDataManager && static_cast<int>(b->buttelId) == k) return b;
        return nullptr;
    }
    void Pour(int k, int times) {
        for (int i = 0; i < times; ++i) {
            Click(MixBottle(k).x, MixBottle(k).y);
            // Shorter than a dose's flight, so several doses of a series are on their way
            // together.
            StepSeconds(0.1f);
        }
    }
};

TEST_F(PotionMixTest, TheRightMixUnlocksWhenItsLastDoseArrives) {
    const MiniGameRow* row = MiniGameRegistry::Find(mixId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
    mix::PotionDataManager* game = OpenPotions();
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_NE(Bottle(game, 0), nullptr);

    Click(MixBottle(0).x, MixBottle(0).y, 1);
    EXPECT_EQ(game->Item1Count_Current, 5) << "the right button is ignored";

    // 5 - 4 blue, 5 - 3 yellow and 5 - 2 red reach the goal, with red poured last.
    Pour(1, 4);
    Pour(0, 3);
    Pour(2, 2);
    // Counted at the click at once, at the potion half a second later.
    EXPECT_EQ(game->Clicked(), (mix::MixCounts{{2, 1, 3}}));
    // The first red click is only 0.2 s old here.
    EXPECT_EQ(game->Item3Count, 5) << "the red doses are still on their way";
    // The pieces show the emptied doses: four poured from blue turned on its pieces 2, 1 and 0.
    mix::ClickSpinePlayBottle* blue = Bottle(game, 1);
    EXPECT_TRUE(blue->clickSpinePlayBottles[0]->gameObject()->activeSelf());
    // Piece 3 belongs to the last dose, and blue still has one left.
    EXPECT_FALSE(blue->clickSpinePlayBottles[3]->gameObject()->activeSelf());
    // At the goal further clicks are ignored.
    Pour(2, 1);
    EXPECT_EQ(game->Item3Count_Current, 3);
    StepSeconds(0.5f);
    EXPECT_EQ(game->Arrived(), (mix::MixCounts{{2, 1, 3}}));
    EXPECT_EQ(Posts("OnMGStoryModel"), 0) << "the potion still glows";
    StepSeconds(0.7f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(mixId), 1);
}

TEST_F(PotionMixTest, EmptyingEveryBottleLocksThemAndClosesTheWindow) {
    mix::PotionDataManager* game = OpenPotions();
    ASSERT_NE(game, nullptr);
    // Yellow drops to 1 first, below the goal's 2, so no later pour can hit the winning mix on the
    // way to empty. Its last dose is held back, which leaves the potion unspoilt while the empty
    // bottles are checked.
    Pour(0, 4);
    Pour(1, 5);
    Pour(2, 5);
    EXPECT_TRUE(Bottle(game, 1)->Lock) << "an empty bottle locks";
    EXPECT_TRUE(Bottle(game, 1)->clickSpinePlayBottles[3]->gameObject()->activeSelf());
    Pour(1, 1);
    EXPECT_EQ(game->Item2Count_Current, 0);
    Pour(0, 1);
    // With the 0.1 s inside Pour, this takes the fifteenth dose past its arrival.
    StepSeconds(0.6f);
    EXPECT_TRUE(game->JudgeToFaild());
    ASSERT_TRUE(Shown());
    StepSeconds(0.7f);
    EXPECT_TRUE(Shown()) << "a second after the potion's spoiling";
    StepSeconds(1.2f);
    EXPECT_FALSE(Shown());
    // A spoilt mix closes the window without reporting a win.
    EXPECT_EQ(GameStatus(mixId), 0);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);

    // The window has closed, so the manager must be fetched again from the reopened one.
    game = OpenPotions();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Clicked(), mix::MixCounts{}) << "full bottles again";
}

TEST_F(PotionMixTest, ClosedWhileADoseIsOnItsWay) {
    mix::PotionDataManager* game = OpenPotions();
    ASSERT_NE(game, nullptr);
    Click(MixBottle(0).x, MixBottle(0).y);
    Close();
    // Longer than the flight, so a dose that outlived the window would have landed by now.
    StepSeconds(1.5f);
    game = OpenPotions();
    ASSERT_NE(game, nullptr);
    Pour(0, 1);
    StepSeconds(0.6f);
    // One pour in the new window, 5 - 1; the dose from the closed one must not be counted here.
    EXPECT_EQ(game->Item1Count, 4);
    EXPECT_EQ(Errors(), "");
}

TEST_F(PotionMixTest, ThePotionHearsItsOwnObjectButNoClickReachesIt) {
    mix::PotionDataManager* game = OpenPotions();
    ASSERT_NE(game, nullptr) << log.Joined();
    mix::ClickSpinePlayPotion* potion = Bottle(game, 0)->Potion.get();
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->objectArea.get(), potion->gameObject());
    EXPECT_EQ(log.Count(LogType::Warning, "no objectArea"), 0) << log.Joined();
    // The potion plays only when a dose arrives: a click on it neither locks nor plays.
    Click(1210, 500);
    StepSeconds(0.2f);
    EXPECT_FALSE(potion->Lock);
    EXPECT_EQ(potion->gameObject()->GetComponent<SkeletonGraphic>()->startingAnimation, "loop");
    Pour(0, 1);
    StepSeconds(0.6f);
    // The arrived counts are {4, 5, 5}, neither the goal nor all empty, so the ordinary act plays.
    EXPECT_EQ(potion->gameObject()->GetComponent<SkeletonGraphic>()->startingAnimation, "act");
    // The pieces an emptying bottle turns on are areas too.
    Pour(1, 4);
    // Four pours leave blue at 1, the count that turns on piece 0 after pieces 2 and 1; the
    // warning count below then covers all three.
    EXPECT_TRUE(Bottle(game, 1)->clickSpinePlayBottles[0]->gameObject()->activeSelf());
    EXPECT_EQ(log.Count(LogType::Warning, "no objectArea"), 0) << log.Joined();
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
