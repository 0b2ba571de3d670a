/*
 * Checks a knob puzzle first as plain rules for stepping and judging, then as the bundled game
 * played with mouse clicks. The fixture selects the bundled game before each test, and OpenKnobs
 * must then open its window to get at the component. From there Turn clicks at fixed screen points
 * and Values reads the counters back, so these tests rely on the template's layout.
 */
#include "game/minigames/skill/gg17/GameGG17.h"

#include <gtest/gtest.h>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/gg17/Gg17Rules.h"
#include "game/minigames/skill/gg17/KnobGG17.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gg17Id = "C1_GG17_Knobs";

// Knob k (0-based) of the bundled template, at the screen's centre (y upwards).
Vector2 Gg17Knob(int k) { return {660.f + 200.f * static_cast<float>(k), 500}; }

TEST(Gg17RulesTest, KnobsCountFromOneAndJudgeTheirPlainText) {
    using gg17::Gg17Rules;
    struct Step {
        int limit;
        int clicks;
        int shown;
    };
    // A knob starts at 0 but never returns to it: past the limit comes 1. With limit 3, five
    // clicks give 1, 2, 3, 1, 2.
    for (const Step& c : {Step{12, 1, 1}, Step{12, 12, 12}, Step{12, 13, 1}, Step{12, 25, 1}, Step{3, 5, 2}}) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", clicks " << c.clicks);
        int value = 0;
        for (int i = 0; i < c.clicks; ++i) value = Gg17Rules::Next(value, c.limit);
        EXPECT_EQ(value, c.shown);
    }

    struct Case {
        const char* name;
        std::vector<gg17::Gg17Knob> knobs;
        bool solved;
    };
    // Each knob pairs its value with the answer as text. The value is compared as it prints
    // without padding, so 7 does not match "07". An empty list counts as unsolved, although no
    // knob in it is wrong.
    const Case cases[] = {
        {"every answer", {{3, "3"}, {12, "12"}}, true},
        {"one wrong", {{3, "3"}, {11, "12"}}, false},
        {"a leading zero never matches", {{7, "07"}}, false},
        {"an untouched knob reads 0", {{0, "0"}}, true},
        {"no knobs", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gg17Rules::Solved(c.knobs), c.solved);
    }
    // Reading an answer as a number is looser than judging it: "07" gives 7 here, yet no knob can
    // match it above.
    EXPECT_EQ(Gg17Rules::AnswerValue("07"), 7);
    EXPECT_EQ(Gg17Rules::AnswerValue("12"), 12);
    EXPECT_EQ(Gg17Rules::AnswerValue("x"), 0) << "an answer that is no number shows 0";
    EXPECT_EQ(Gg17Rules::AnswerValue(""), 0);
}

class Gg17GameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gg17Id);
    }
    gg17::GameGG17* OpenKnobs() {
        UI_MiniGameWindow* window = OpenSettled(gg17Id);
        // Null when the window, its game object or the component is absent, so callers assert on
        // it before use.
        return window && window->gameGo ? window->gameGo->GetComponent<gg17::GameGG17>() : nullptr;
    }
    static std::vector<int> Values(gg17::GameGG17* game) {
        std::vector<int> out;
        // A missing knob reads -1, a value outside the knobs' range, so the comparison fails
        // instead of crashing.
        for (const auto& item : game->items) out.push_back(item.numObj ? item.numObj->value() : -1);
        return out;
    }
    void Turn(int k, int times) {
        for (int i = 0; i < times; ++i) Click(Gg17Knob(k).x, Gg17Knob(k).y);
    }
};

TEST_F(Gg17GameTest, TheKnobsSetToTheNoteUnlockAndThenStop) {
    const MiniGameRow* row = MiniGameRegistry::Find(gg17Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
    gg17::GameGG17* game = OpenKnobs();
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_EQ(game->items.size(), 4u);

    Click(Gg17Knob(0).x, Gg17Knob(0).y, 1);
    EXPECT_EQ(Values(game), (std::vector<int>{0, 0, 0, 0})) << "the right button is ignored";
    Turn(0, 1);
    // Each digit d is drawn as sprite 10 + d: 1 is sprite 11, 12 is sprites 11 and 12, and 7 is
    // sprite 17.
    EXPECT_EQ(game->items[0].numObj->text->GetText(), "<sprite=11>");
    // Round the second knob once: after 12 comes 1.
    Turn(1, 13);
    EXPECT_EQ(Values(game), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(game->items[1].numObj->text->GetText(), "<sprite=11>");

    // Knob 0 goes from 1 to 3 and knob 1 from 1 to 12. With 7 and 8 on the others only the last
    // knob is wrong, one short of 9, so nothing may be posted yet.
    Turn(0, 2);
    Turn(1, 11);
    EXPECT_EQ(game->items[1].numObj->text->GetText(), "<sprite=11><sprite=12>");
    Turn(2, 7);
    Turn(3, 8);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Turn(3, 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    // The status is read only after this wait, because it follows the post with a delay.
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gg17Id), 1);

    // The solve stops the knobs on the note's numbers.
    Turn(2, 1);
    EXPECT_EQ(Values(game), (std::vector<int>{3, 12, 7, 9}));
    EXPECT_FALSE(game->items[2].numObj->clickable);
    EXPECT_EQ(game->items[2].numObj->text->GetText(), "<sprite=17>");
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
}

TEST_F(Gg17GameTest, ClosedWithTheStatusPending) {
    gg17::GameGG17* game = OpenKnobs();
    ASSERT_NE(game, nullptr);
    // Puts each knob one step before its answer (2, 11, 6 and 8), so one click on each solves the
    // puzzle.
    for (auto& item : game->items) item.numObj->counter = gg17::Gg17Rules::AnswerValue(item.correctValue) - 1;
    Turn(0, 1);
    Turn(1, 1);
    Turn(2, 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Turn(3, 1);
    ASSERT_EQ(Posts("OnMGStoryModel"), 1);
    // Closed straight after the post, without the wait for the status. Reopening must give knobs
    // at 0 that take clicks again, although the last game had stopped its own.
    Close();
    StepSeconds(1);
    game = OpenKnobs();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Values(game), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(game->items[0].numObj->clickable);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
