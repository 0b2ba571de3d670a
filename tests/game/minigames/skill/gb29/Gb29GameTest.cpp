/*
 * Covers a lock of three number dials and a moon, first as bare counting rules and then through
 * clicks in the opened window. A click moves a piece on by one value and may complete the
 * solution, which sets the manager's unlocked flag and posts to the story at once, with the saved
 * status following later. The right values are 5, 11 and 2 for the dials and 1 for the moon.
 */
#include "game/minigames/skill/gb29/GB29Mgr.h"

#include <gtest/gtest.h>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/gb29/GB29Obj.h"
#include "game/minigames/skill/gb29/Gb29Rules.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb29Id = "C1_GB29_Moon";
constexpr const char* gb29Sound = "room_chime";

// Dial k (0-based) and the moon of value v in the bundled template, at the screen's centre.
Vector2 Gb29Dial(int k) { return {710.f + 250.f * static_cast<float>(k), 400}; }
// The index is the moon's value, so the place to click changes as the moon moves.
Vector2 Gb29Moon(int v) {
    const Vector2 places[] = {{660, 660}, {810, 715}, {960, 735}, {1110, 715}, {1260, 660}};
    return places[v];
}

TEST(Gb29RulesTest, DialsAndTheMoonWrapToZeroAndAllMustBeRight) {
    using gb29::Gb29Rules;
    // The limit is itself a value that can be shown: a dial with limit 12 runs from 0 to 12, so 12
    // clicks show 12 and the 13th returns to 0.
    struct Step {
        int start;
        int limit;
        int clicks;
        int shown;
    };
    // The moon starts at 3 and needs two clicks to reach 0.
    for (const Step& c : {Step{0, 12, 12, 12}, Step{0, 12, 13, 0}, Step{3, 4, 1, 4}, Step{3, 4, 2, 0}, Step{3, 4, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.clicks);
        int value = c.start;
        for (int i = 0; i < c.clicks; ++i) value = Gb29Rules::Next(value, c.limit);
        EXPECT_EQ(value, c.shown);
    }
    struct Case {
        const char* name;
        std::vector<gb29::Gb29Count> dials;
        gb29::Gb29Count moon;
        bool solved;
    };
    // A count is right when its two numbers are equal. With no dials in the list, the moon alone
    // decides.
    const Case cases[] = {
        {"all right", {{5, 5}, {11, 11}}, {1, 1}, true},
        {"the dials right, the moon not", {{5, 5}, {11, 11}, {2, 2}}, {3, 1}, false},
        {"the moon right, a dial not", {{5, 5}, {10, 11}}, {1, 1}, false},
        {"the moon alone", {}, {1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gb29Rules::Solved(c.dials, c.moon), c.solved);
    }
}

class Gb29GameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gb29Id);
    }
    gb29::GB29Mgr* OpenLock() {
        UI_MiniGameWindow* window = OpenSettled(gb29Id);
        return window && window->gameGo ? window->gameGo->GetComponent<gb29::GB29Mgr>() : nullptr;
    }
    void Turn(int k, int times) {
        for (int i = 0; i < times; ++i) Click(Gb29Dial(k).x, Gb29Dial(k).y);
    }
    // The argument must be the value the moon shows now, otherwise the click lands on an empty
    // place.
    void Moon(int from) { Click(Gb29Moon(from).x, Gb29Moon(from).y); }
};

TEST_F(Gb29GameTest, TheDialsAloneDoNotOpenTheMoonDoes) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb29Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
    gb29::GB29Mgr* mgr = OpenLock();
    ASSERT_NE(mgr, nullptr) << log.Joined();
    // Stops the test here if a dial is missing, since objs is indexed up to 1 below.
    ASSERT_EQ(mgr->objs.size(), 3u);
    gb29::GB29MoonObj* moon = mgr->moonObj.get();
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->value(), 3);

    Click(Gb29Dial(0).x, Gb29Dial(0).y, 1);
    EXPECT_EQ(mgr->objs[0]->value(), 0) << "the right button is ignored";
    Turn(0, 5);
    Turn(1, 11);
    Turn(2, 2);
    EXPECT_EQ(mgr->objs[1]->bg->sprite.get(), mgr->NumSprite(11));
    EXPECT_FALSE(mgr->unlocked) << "the moon is not yet right";

    // The moon moves to the place and picture of its value: 3, 4, 0, then 1.
    Moon(3);
    Moon(4);
    EXPECT_EQ(moon->value(), 0);
    EXPECT_EQ(moon->bg->sprite.get(), moon->sprites[0].get());
    EXPECT_EQ(moon->bg->rectTransform()->anchoredPosition, moon->posLst[0]);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Moon(0);
    EXPECT_TRUE(mgr->unlocked);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    // 5 + 11 + 2 dial clicks and 3 moon clicks make 21; the right-button click added none.
    EXPECT_EQ(Sounds(gb29Sound), 21);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gb29Id), 1);

    // Solved: the pieces take no more clicks.
    Turn(0, 1);
    Moon(1);
    EXPECT_EQ(mgr->objs[0]->value(), 5);
    EXPECT_EQ(moon->value(), 1);
    EXPECT_EQ(Sounds(gb29Sound), 21);
}

TEST_F(Gb29GameTest, ClosedWithTheStatusPendingAndReopenedFresh) {
    gb29::GB29Mgr* mgr = OpenLock();
    ASSERT_NE(mgr, nullptr);
    const int targets[] = {5, 11, 2};
    // Writing the counters directly saves 18 clicks. It does not unlock anything by itself: the
    // solution is found by the moon click that follows.
    for (size_t k = 0; k < 3; ++k) mgr->objs[k]->counter = targets[k];
    // The moon still stands at its first place.
    mgr->moonObj->counter = 0;
    // This takes the counter from 0 to 1, the moon's right value, although the click is made at
    // the place for 3.
    Moon(3);
    ASSERT_EQ(Posts("OnMGStoryModel"), 1);
    Close();
    StepSeconds(1);
    // The old manager went with its window. The new one must start from its own values, with the
    // moon at 3, and not from the solved ones.
    mgr = OpenLock();
    ASSERT_NE(mgr, nullptr);
    EXPECT_FALSE(mgr->unlocked);
    EXPECT_EQ(mgr->moonObj->value(), 3);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
