/*
 * Plays the pencil game through injected clicks and touches on the bundled template, then reads
 * the rules, the posted event, the saved status and the water animation. Pressing the five pencils
 * from the shortest to the longest posts the event at once and starts the water, while the status
 * is written later or at the close. Each test opens its own window, and progress lives in that
 * opened game.
 */
#include "game/minigames/skill/gg1/PencilGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/gg1/Pencil.h"
#include "game/minigames/skill/gg1/WaterGame.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gg1Id = "C1_GG1_Pencils";

// Screen points of the bundled template (the panel at the screen's centre, y upwards): the five
// places of the row, and the places of the pencils from the shortest to the longest.
Vector2 Gg1Place(int k) { return {680.f + 140.f * static_cast<float>(k), 290}; }
// Indexed by pencil, giving its place in the row: the shortest, pencil 0, stands at place 1, so
// its press lands at x = 680 + 140 = 820.
constexpr int gg1Order[] = {1, 3, 0, 4, 2};

class PencilOrderGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gg1Id);
    }
    // Null when the window did not open or has no game object, so callers assert on the result
    // before using it.
    gg1::PencilGame* OpenPencils() {
        UI_MiniGameWindow* window = OpenSettled(gg1Id);
        return window && window->gameGo ? window->gameGo->GetComponent<gg1::PencilGame>() : nullptr;
    }
    void PressPlace(int k, int button = 0) { Click(Gg1Place(k).x, Gg1Place(k).y, button); }
    // Starts from the shortest pencil at each call and does not resume earlier progress, so the
    // rules must stand at 0 beforehand.
    void PressInOrder(int upTo) {
        for (int i = 0; i < upTo; ++i) PressPlace(gg1Order[i]);
    }
    static gg1::WaterGame* Water(gg1::PencilGame* game) {
        auto found = game->gameObject()->GetComponentsInChildren<gg1::WaterGame>();
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(PencilOrderGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gg1Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg1");
    EXPECT_EQ(row->rootType, "gg1.PencilGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(PencilOrderGameTest, TheOrderFromTheShortestSolvesAndAWrongPencilStartsItAgain) {
    gg1::PencilGame* game = OpenPencils();
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_EQ(game->Rules().Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(game->pencils[static_cast<size_t>(i)]->index, i) << "numbered by the list";

    // Ignored: the right button and a second finger.
    PressPlace(gg1Order[0], 1);
    // Finger 0 is held away from the pencils so that the press at the first pencil comes from
    // finger 1. It is released last, which keeps finger 1 the second finger throughout.
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gg1Place(gg1Order[0]));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gg1Place(gg1Order[0]));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    EXPECT_EQ(game->Rules().Current(), 0);

    PressInOrder(3);
    EXPECT_EQ(game->Rules().Current(), 3);
    // With three pressed, pencil 3 is due; pressing pencil 4 is wrong and clears all the progress,
    // not just the last step.
    PressPlace(gg1Order[4]);
    EXPECT_EQ(game->Rules().Current(), 0) << "a wrong pencil";
    PressInOrder(4);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    gg1::WaterGame* water = Water(game);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->AnimationName(), "") << "the water waits for the solve";

    PressPlace(gg1Order[4]);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    // The event is posted with the last press, but the status needs this wait before it can be
    // read.
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gg1Id), 1);
}

TEST_F(PencilOrderGameTest, TheWaterPlaysItsAnimationsInTurnForEver) {
    gg1::PencilGame* game = OpenPencils();
    ASSERT_NE(game, nullptr);
    gg1::WaterGame* water = Water(game);
    ASSERT_NE(water, nullptr);
    PressInOrder(5);
    EXPECT_EQ(water->AnimationName(), "act1");
    // act1 lasts 0.6 s, act2 0.4 s.
    const struct {
        float after;
        const char* animation;
        int playing;
    } steps[] = {{0.5f, "act1", 0}, {0.2f, "act2", 1}, {0.4f, "act1", 0}, {1.0f, "act1", 0}, {0.7f, "act2", 1}};
    // The waits add up: 0.5, 0.7, 1.1, 2.1 and 2.8 s after the solve. One round lasts 1 s, so 2.8
    // s is 0.8 s into the third round, past the 0.6 s of act1 and therefore in act2.
    for (const auto& s : steps) {
        StepSeconds(s.after);
        EXPECT_EQ(water->AnimationName(), s.animation) << s.after;
        EXPECT_EQ(water->Playing(), s.playing) << s.after;
    }
}

TEST_F(PencilOrderGameTest, ClosedWhileTheWaterRunsAndWithThePendingStatus) {
    gg1::PencilGame* game = OpenPencils();
    ASSERT_NE(game, nullptr);
    PressInOrder(5);
    // Short enough to close inside act1 and before the status is written by itself.
    StepSeconds(0.3f);
    Close();
    EXPECT_EQ(GameStatus(gg1Id), 1) << "the close writes the pending status";
    // Time passing after the close must not post the event a second time.
    StepSeconds(2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);

    game = OpenPencils();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Rules().Current(), 0) << "a fresh game";
    PressPlace(gg1Order[0]);
    EXPECT_EQ(game->Rules().Current(), 1);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
