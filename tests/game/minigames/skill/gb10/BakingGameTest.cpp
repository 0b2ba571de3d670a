/*
 * Plays the four-stage cake game through simulated clicks and stepped time: batter, oven, cream,
 * then fruits thrown onto a turning cake. A click starts a timed action, and the end of that
 * action changes the shown state, sets a saved status or brings up the next stage, so the tests
 * step past it before they check or click again. Progress is read from the batter, the status
 * controller, the saved statuses and the count of posted messages. Tests of a later stage call
 * ShowStage and step once instead of playing up to it.
 */
#include "game/minigames/skill/gb10/GameGG10.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/gb10/GameGG10Cake.h"
#include "game/minigames/skill/gb10/GameGG10Four.h"
#include "game/minigames/skill/gb10/GameGG10StatusCtrl.h"
#include "game/minigames/skill/gb10/GameGG10Two.h"
#include "game/minigames/skill/gb10/KnobGG10.h"
#include "game/minigames/skill/gb10/SelectionGG10.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* cakeId = "C1_GB10_Cake";

// The bundled template's panel sits on the screen's centre at scale 1: item button i at
// (260 + 140 i, 180), the knobs at (510 + 300 k, 290), the cream button at (960, 180) and the
// throw button at (1520, 160).
Vector2 Gb10Item(int i) { return {260.f + 140.f * static_cast<float>(i), 180}; }
Vector2 Gb10Knob(int k) { return {510.f + 300.f * static_cast<float>(k), 290}; }
const Vector2 kGb10Cream{960, 180};
const Vector2 kGb10Throw{1520, 160};
// The order matters: the eggbeater (0) has to be in before the egg (10), and the sieve (1) before
// the flour (8). Items 4, 6 and 7 then bring the counted entries to five, which triggers the
// judgement.
const std::vector<int> kGb10RightBatter{0, 10, 1, 8, 4, 6, 7};
// Entry k is the number of clicks that takes knob k from 0 to its mark. One click more on the last
// knob would turn it back from 4 to 3.
const int kGb10KnobClicks[] = {2, 3, 2, 4};

class BakingGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(cakeId);
    }
    // Null when the window did not open, holds no game object or has a different root, so each
    // test asserts the result before using it.
    gb10::GameGG10* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb10::GameGG10>() : nullptr;
    }
    template <class T>
    static T* Find(gb10::GameGG10* game) {
        // Gives the first match below the game object, or null if there is none.
        auto found = game->gameObject()->GetComponentsInChildren<T>(true);
        return found.empty() ? nullptr : found.front();
    }
    void ClickAt(Vector2 at, int button = 0) { Click(at.x, at.y, button); }
    // Clicks items, each left to settle.
    void Items(const std::vector<int>& items) {
        for (int i : items) {
            ClickAt(Gb10Item(i));
            // The cover takes the clicks while an item settles, so the next item would be lost
            // without this wait.
            StepSeconds(0.55f);
        }
    }
    // Only the value 1 counts as set.
    static bool Status(const char* id) { return GameStatusSaveManager::Instance().GetStatus(id) == 1; }
    void BakeAndSetTheOven() {
        Items(kGb10RightBatter);
        StepSeconds(5.8f);
        for (int k = 0; k < 4; ++k)
            for (int n = 0; n < kGb10KnobClicks[k]; ++n) ClickAt(Gb10Knob(k));
        StepSeconds(1.7f);
    }
    // Throws until the stage has `hits` fruits or `throws` throws were made, 1.2 s apart.
    void Throw(gb10::GameGG10Four* four, int hits, int throws = 20) {
        // `hits` is compared with the stage's running count, so it is a total and not a number of
        // further hits: after nine, a call with 10 asks for one more. `throws` bounds the loop, so
        // a cake with no point in reach ends in a failed check and not in an endless loop.
        for (int n = 0; n < throws && four->Counter() < hits; ++n) {
            ClickAt(kGb10Throw);
            StepSeconds(1.17f);
        }
    }
};

TEST_F(BakingGameTest, TheRegistryRowReportsWithTheRootsUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(cakeId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb10");
    EXPECT_EQ(row->rootType, "gb10.GameGG10");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

// A wrong batter is cleared in steps: the list of entries goes at the judgement, powder and liquid
// within the next 0.85 s, and the cover is gone and the buttons free another 0.85 s later. The
// checks after each wait pin that order.
TEST_F(BakingGameTest, AWrongBatterGreysItsButtonsThenEmptiesTheBowlAndFreesThem) {
    gb10::GameGG10* game = Game(OpenSettled(cakeId));
    ASSERT_NE(game, nullptr);
    auto selection = [game](int i) { return game->selections[static_cast<size_t>(i)].get(); };

    // Ignored: the right button, a second finger, story mode, a click while the item settles.
    ClickAt(Gb10Item(4), 1);
    // Finger 0 goes down first on an empty spot and stays down until finger 1 has lifted, so the
    // touch on the button is a second finger from start to end.
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gb10Item(4));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gb10Item(4));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    ClickAt(Gb10Item(4));
    // Play mode has to be back before the next click, which is meant to count.
    VellicorGameManager::SetPlay();
    EXPECT_TRUE(game->Batter().Added().empty());

    ClickAt(Gb10Item(4));
    EXPECT_TRUE(game->CoverShown());
    ClickAt(Gb10Item(5));  // under the cover
    EXPECT_EQ(game->Batter().Added(), (std::vector<int>{4}));
    StepSeconds(0.55f);
    EXPECT_FALSE(game->CoverShown());
    EXPECT_TRUE(selection(4)->Closed());
    EXPECT_NEAR(selection(4)->image->color.a, 0.4f, 0.01f);
    ClickAt(Gb10Item(4));  // greyed out
    EXPECT_EQ(game->Batter().Added(), (std::vector<int>{4}));

    // Choosing the tool in the bowl puts it away and greys nothing.
    Items({0, 0});
    EXPECT_EQ(game->Batter().Tool(), gb10::ToolState::None);
    EXPECT_FALSE(selection(0)->Closed());

    // Milk, sugar, oil, cocoa and salt: five counted, cocoa and salt wrong.
    Items({6, 7, 2});
    // Four counted entries do not bring on a judgement yet, and the two clicks on the tool added
    // nothing. The salt below is the fifth.
    EXPECT_EQ(game->Batter().Added(), (std::vector<int>{4, 6, 7, 2}));
    ClickAt(Gb10Item(3));
    StepSeconds(0.55f);
    EXPECT_TRUE(game->Batter().Added().empty()) << "judged and emptied";
    EXPECT_TRUE(game->CoverShown());
    EXPECT_TRUE(selection(3)->Closed());
    StepSeconds(0.85f);
    EXPECT_EQ(game->Batter().Powder(), gb10::PowderState::None);
    EXPECT_EQ(game->Batter().Liquid(), gb10::LiquidState::None);
    EXPECT_TRUE(game->CoverShown());
    StepSeconds(0.85f);
    EXPECT_FALSE(game->CoverShown());
    for (int i : {2, 3, 4, 6, 7}) EXPECT_FALSE(selection(i)->Closed()) << i;
    EXPECT_FALSE(Status("1-GB10-baking"));
}

TEST_F(BakingGameTest, FourStagesApplyTheirStatusesAndTenFruitsUnlock) {
    gb10::GameGG10* game = Game(OpenSettled(cakeId));
    ASSERT_NE(game, nullptr);
    auto* ctrl = game->statusCtrl.get();
    Items(kGb10RightBatter);
    EXPECT_TRUE(game->CoverShown()) << "baking";
    EXPECT_FALSE(Status("1-GB10-baking"));
    // The status and the next stage come when the baking ends and not at the last ingredient,
    // which is why the check above still finds the status unset.
    StepSeconds(5.8f);
    EXPECT_TRUE(Status("1-GB10-baking"));
    EXPECT_EQ(ctrl->Stage(), 1);

    // The oven: a knob off its mark shows the tip; the digits show the products.
    auto* two = Find<gb10::GameGG10Two>(game);
    ASSERT_NE(two, nullptr);
    ClickAt(Gb10Knob(0));
    // Knob 0 needs two clicks, so after one it is off its mark and the tip appears. The digit
    // stays 0 because it belongs to a product whose other knob is still at 0.
    EXPECT_EQ(two->tipGroup->alpha, 1.f);
    EXPECT_EQ(two->num_a1->GetText(), "0");
    ClickAt(Gb10Knob(1));
    EXPECT_EQ(two->num_a1->GetText(), "0");
    // One click on each of the first two knobs shows 030. Two on the first and three on the second
    // make the leading digits 1 and 8.
    EXPECT_EQ(two->num_a2->GetText(), "3");
    EXPECT_EQ(two->num_a3->GetText(), "0");
    ClickAt(Gb10Knob(0));
    ClickAt(Gb10Knob(1));
    ClickAt(Gb10Knob(1));
    EXPECT_EQ(two->num_a1->GetText(), "1");
    EXPECT_EQ(two->num_a2->GetText(), "8");
    for (int n = 0; n < 2; ++n) ClickAt(Gb10Knob(2));
    // The last knob stops one click short of its mark, so the digits can be seen at 30 before the
    // fourth click makes them 40 and hides the tip.
    for (int n = 0; n < 3; ++n) ClickAt(Gb10Knob(3));
    EXPECT_EQ(two->num_b3->GetText(), "0");
    EXPECT_EQ(two->num_b2->GetText(), "3");
    ClickAt(Gb10Knob(3));
    EXPECT_EQ(two->num_b2->GetText(), "4");
    EXPECT_EQ(two->tipGroup->alpha, 0.f);
    EXPECT_TRUE(two->CoverShown());
    ClickAt(Gb10Knob(3));  // covered: the knob stays on its mark
    // Without the cover this fifth click would have turned the knob back to 3.
    EXPECT_EQ(two->knobList[3]->counter, 4);
    StepSeconds(1.6f);
    EXPECT_TRUE(Status("1-GB10-cream"));
    EXPECT_EQ(ctrl->Stage(), 2);

    ClickAt(kGb10Cream);
    StepSeconds(0.9f);
    EXPECT_TRUE(Status("1-GB10-fruit"));
    EXPECT_EQ(ctrl->Stage(), 3);

    // The fruits: each hit fills one point of the turning cake; the tenth hit unlocks.
    auto* four = Find<gb10::GameGG10Four>(game);
    ASSERT_NE(four, nullptr);
    Throw(four, 9);
    ASSERT_EQ(four->Counter(), 9);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    // The count stands at nine, so this stops after one more hit.
    Throw(four, 10);
    ASSERT_EQ(four->Counter(), 10);
    StepSeconds(0.35f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(cakeId), 1);
    int full = 0;
    // Ten hits and ten full points together show that no throw was spent on a point already taken.
    for (int p = 0; p < 10; ++p) full += four->gameCake->Full(p) ? 1 : 0;
    EXPECT_EQ(full, 10);
}

TEST_F(BakingGameTest, AThrowWithNoFreePointInTheWindowComesBack) {
    gb10::GameGG10* game = Game(OpenSettled(cakeId));
    ASSERT_NE(game, nullptr);
    game->statusCtrl->ShowStage(3);
    Step();
    auto* four = Find<gb10::GameGG10Four>(game);
    ASSERT_NE(four, nullptr);
    four->gameCake->speed = 0;  // the cake stands still: only the points under the aim are reachable
    // With the cake still, the hits use up the few points in reach and the later throws find none,
    // so six throws bring at least one miss and fewer than six hits.
    for (int n = 0; n < 6; ++n) {
        ClickAt(kGb10Throw);
        StepSeconds(0.5f);
    }
    EXPECT_GE(four->Misses(), 1);
    EXPECT_LT(four->Counter(), 6);
    EXPECT_FALSE(four->Lock) << "a miss frees the next throw";
}

// Closing the window must drop whatever the running action would have done at its end: no status
// is set and no message is posted.
TEST_F(BakingGameTest, ClosedWithAnActionUnderWay) {
    struct Case {
        const char* name;
        int stage;       // the stage shown first
        // Also tells the two stage 0 cases apart: above 1 the whole batter is made, otherwise a
        // single item is clicked.
        float seconds;   // stepped after the click before the close
    };
    const Case cases[] = {
        {"an item settling", 0, 0.2f},
        {"the batter baking", 0, 3.f},
        {"the oven baking", 1, 0.5f},
        {"a fruit flying", 3, 0.2f},
    };
    for (const Case& c : cases) {
        gb10::GameGG10* game = Game(OpenSettled(cakeId));
        ASSERT_NE(game, nullptr) << c.name;
        if (c.stage == 0) {
            if (c.seconds > 1) {
                Items(kGb10RightBatter);
            } else {
                ClickAt(Gb10Item(4));
            }
        } else if (c.stage == 1) {
            game->statusCtrl->ShowStage(1);
            Step();
            for (int k = 0; k < 4; ++k)
                for (int n = 0; n < kGb10KnobClicks[k]; ++n) ClickAt(Gb10Knob(k));
        } else {
            game->statusCtrl->ShowStage(3);
            Step();
            ClickAt(kGb10Throw);
        }
        StepSeconds(c.seconds);
        Close();
        // Seven seconds outlast the batter's baking, the longest of these waits, so an action that
        // survived the close would show up in the checks below.
        StepSeconds(7);
        EXPECT_FALSE(Shown()) << c.name;
        EXPECT_FALSE(Status("1-GB10-baking")) << c.name;
        EXPECT_FALSE(Status("1-GB10-cream")) << c.name;
        EXPECT_EQ(Posts("OnMGStoryModel"), 0) << c.name;
    }
}

}  // namespace
}  // namespace kesh::test
