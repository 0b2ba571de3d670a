#include "game/minigames/placement/gg27/GG27Mgr.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg27Id = "C1_GG27_Stack";
// The template's column (screen x) and the crates' starting centres (screen y): crates 3, 1, 4, 2
// from the bottom, packed up from y 240 with heights 100, 160, 80, 120.
constexpr float kGg27X = 960;
const float kGg27Start[4] = {370, 620, 280, 480};

class Gg27StackTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg27Id);
    }
    gg27::GG27Mgr* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg27::GG27Mgr>() : nullptr;
    }
    // A crate's centre on the design screen.
    static Vector2 CrateAt(gg27::GG27Mgr* game, int crate) {
        Vector3 local =
            game->transform()->InverseTransformPoint(game->objs[static_cast<size_t>(crate)]->transform()->position());
        return {960.f + local.x, 540.f + local.y};
    }
    static void ExpectY(gg27::GG27Mgr* game, const std::vector<float>& ys, const char* what) {
        for (size_t i = 0; i < ys.size(); ++i) {
            EXPECT_NEAR(CrateAt(game, static_cast<int>(i)).y, ys[i], 1e-3f) << what << ": crate " << i + 1;
            EXPECT_NEAR(CrateAt(game, static_cast<int>(i)).x, kGg27X, 1e-3f) << what << ": crate " << i + 1;
        }
    }
    void MoveTo(float y) {
        Input::InjectMouseMove({kGg27X, y});
        Step();
    }
};

TEST_F(Gg27StackTest, OthersReflowAtMostEveryPauseAndTheReleaseRepacksAndJudges) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg27Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
    gg27::GG27Mgr* game = Game(OpenSettled(kGg27Id));
    ASSERT_NE(game, nullptr) << log.Joined();
    const std::vector<float> start(std::begin(kGg27Start), std::end(kGg27Start));
    ExpectY(game, start, "the start");

    // The right and the middle button drag nothing.
    for (int button : {1, 2}) {
        MoveTo(kGg27Start[2]);
        Input::InjectMouseButton(button, true);
        Step();
        for (float y : {400.f, 600.f, 740.f}) MoveTo(y);
        Input::InjectMouseButton(button, false);
        Step();
        StepSeconds(0.5f);
        ExpectY(game, start, "another button");
    }
    EXPECT_EQ(Sounds("demo_pop"), 0);

    // Crate 3 lifted from the bottom to the top (held sideways too: it keeps to its column). Its
    // first move re-flows the stack (no change yet); for the pause after it nothing re-flows.
    DragMouse({kGg27X, kGg27Start[2]}, {kGg27X + 200, 740}, /*hold=*/true);
    EXPECT_TRUE(game->Busy());
    EXPECT_NEAR(CrateAt(game, 2).y, 740, 1e-3f);
    StepSeconds(0.2f);
    EXPECT_NEAR(CrateAt(game, 0).y, kGg27Start[0], 1e-3f) << "no re-flow during the pause";
    StepSeconds(0.1f);
    EXPECT_FALSE(game->Busy());
    // The next move re-flows: the others drop into the freed place; the dragged crate stays under
    // the pointer.
    MoveTo(745);
    StepSeconds(0.25f);
    EXPECT_NEAR(CrateAt(game, 2).y, 745, 1e-3f);
    EXPECT_NEAR(CrateAt(game, 0).y, 290, 1e-3f);
    EXPECT_NEAR(CrateAt(game, 3).y, 400, 1e-3f);
    EXPECT_NEAR(CrateAt(game, 1).y, 540, 1e-3f) << "raised over crate 4 by its 120";

    // Let go: the dragged crate itself tweens onto the top of the stack; the put sound plays.
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(Sounds("demo_pop"), 1);
    StepSeconds(0.25f);
    ExpectY(game, {290, 540, 660, 400}, "3 on top");
    EXPECT_EQ(game->Order(), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_FALSE(game->Unlocked());

    // Crate 4 to the top: in order, the game unlocks at the release.
    DragMouse({kGg27X, 400}, {kGg27X, 740});
    EXPECT_TRUE(game->Unlocked());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(1);
    ExpectY(game, {290, 420, 540, 640}, "1 to 4 from the bottom");
    EXPECT_EQ(GameStatus(kGg27Id), 1);

    // Solved: the next drag is refused.
    VellicorGameManager::SetPlay();
    DragMouse({kGg27X, 640}, {kGg27X, 250});
    StepSeconds(0.5f);
    ExpectY(game, {290, 420, 540, 640}, "refused");
    EXPECT_EQ(Sounds("demo_pop"), 2);
    EXPECT_EQ(Errors(), "");
}

TEST_F(Gg27StackTest, ClosedMidDragWithAReflowPendingAndMidTween) {
    gg27::GG27Mgr* game = Game(OpenSettled(kGg27Id));
    ASSERT_NE(game, nullptr);
    DragMouse({kGg27X, kGg27Start[2]}, {kGg27X, 740}, /*hold=*/true);
    StepSeconds(0.3f);
    MoveTo(745);  // the others tweening, the pause's timed call pending
    ASSERT_TRUE(game->Busy());
    Close();
    StepSeconds(1);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseButton(0, false);
    Step();

    game = Game(OpenSettled(kGg27Id));
    ASSERT_NE(game, nullptr);
    ExpectY(game, std::vector<float>(std::begin(kGg27Start), std::end(kGg27Start)), "a fresh game");
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
