#include "game/minigames/skill/gg9/InsectGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* insectsId = "C1_GG9_Insects";

// The design point of hole 1 to 9 in the sample template (row by row from the top left).
Vector2 Gg9HoleAt(int hole) {
    const int r = (hole - 1) / 3, c = (hole - 1) % 3;
    return {720.f + 240.f * static_cast<float>(c), 710.f - 210.f * static_cast<float>(r)};
}

class InsectGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(insectsId);
    }
    gg9::InsectGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg9::InsectGame>() : nullptr;
    }
    void ClickHole(int hole, int button = 0) { Click(Gg9HoleAt(hole).x, Gg9HoleAt(hole).y, button); }
};

TEST_F(InsectGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(insectsId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg9");
    EXPECT_EQ(row->rootType, "gg9.InsectGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(InsectGameTest, ClicksFlipTheBoardTheCaterpillarFollowsAndFiveWins) {
    gg9::InsectGame* game = Game(OpenSettled(insectsId));
    ASSERT_NE(game, nullptr) << log.Joined();
    const gg9::Gg9Rules& rules = game->Rules();
    ASSERT_EQ(rules.CurHole(), 5);
    ASSERT_EQ(rules.CountOut(), 1);

    // Ignored: another button, a second finger, a click in story mode.
    ClickHole(1, 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gg9HoleAt(1));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gg9HoleAt(1));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    ClickHole(1);
    VellicorGameManager::SetPlay();
    EXPECT_EQ(rules.CountOut(), 1);

    // The corner: three out with the caterpillar, which grows a segment a step under the cover.
    ClickHole(1);
    EXPECT_EQ(rules.CountOut(), 4);
    EXPECT_TRUE(game->Busy());
    ClickHole(9);  // covered
    EXPECT_EQ(rules.CountOut(), 4);
    StepSeconds(0.6f);
    EXPECT_FALSE(game->Busy());
    auto* body = Window()->gameGo->transform()->Find("Board/Caterpillar");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject()->GetComponent<gg9::Caterpillar>()->Drawn(), 4);

    ClickHole(3);
    EXPECT_TRUE(rules.Won());
    StepSeconds(0.3f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0) << "the win waits for the wriggle";
    StepSeconds(0.5f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(insectsId), 1);
    EXPECT_EQ(body->gameObject()->GetComponent<gg9::Caterpillar>()->Drawn(), 5);
    EXPECT_EQ(Errors(), "");
}

TEST_F(InsectGameTest, TheCaterpillarIsSentAwayPulledOutAndClosedMidMove) {
    gg9::InsectGame* game = Game(OpenSettled(insectsId));
    ASSERT_NE(game, nullptr);
    const gg9::Gg9Rules& rules = game->Rules();
    // A click on the caterpillar in hole 5 pulls it out: the first neighbour (hole 2) takes it.
    ClickHole(5);
    StepSeconds(0.8f);
    EXPECT_EQ(rules.CurHole(), 2);
    EXPECT_EQ(rules.CurLength(), rules.CountOut());
    auto* caterpillar = Window()->gameGo->transform()->Find("Board/Caterpillar");
    auto* hole2 = Window()->gameGo->transform()->Find("Board/Hole2");
    ASSERT_TRUE(caterpillar && hole2);
    EXPECT_EQ(caterpillar->localPosition(), hole2->localPosition());
    // A neighbour of its hole sends it away.
    ClickHole(1);
    StepSeconds(0.8f);
    EXPECT_FALSE(rules.Exists());
    EXPECT_EQ(caterpillar->gameObject()->GetComponent<gg9::Caterpillar>()->Drawn(), 0);

    // Closed while it grows: nothing runs on.
    ClickHole(9);
    ASSERT_TRUE(game->Busy() || !rules.Exists());
    Close();
    StepSeconds(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);

    // Closed during the winning wriggle: no report.
    ASSERT_NE(Game(OpenSettled(insectsId)), nullptr);
    ClickHole(1);
    StepSeconds(0.6f);
    ClickHole(3);
    StepSeconds(0.3f);
    Close();
    StepSeconds(2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    EXPECT_EQ(GameStatus(insectsId), 0);
}

}  // namespace
}  // namespace kesh::test
