#include "game/minigames/board/gb18/DragGB18.h"
#include "game/minigames/board/gb18/GridMgrGB18.h"
#include "game/minigames/board/gb18/TrailLineGB18.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* trailId = "C1_GB18_Trail";

struct Gb18Leg {
    Vector2 from, to;
    int frames;
};

// The bundled board: tile (2, 3) centred on the screen point (960, 500), the token starting at
// (530, 500). Each leg starts on the token and runs 4 a frame past the next bend, where the
// token stops short of the closed side; the last leg takes it out past End.
const std::vector<Gb18Leg> kGb18Legs = {
    {{530, 500}, {730, 500}, 50},    {{690, 500}, {690, 220}, 70},   {{690, 270}, {970, 270}, 70},   {{890, 270}, {890, 750}, 120},
    {{890, 730}, {1170, 730}, 70},   {{1090, 730}, {1090, 550}, 45}, {{1090, 570}, {910, 570}, 45},  {{930, 570}, {930, 390}, 45},
    {{930, 470}, {1210, 470}, 70},   {{1190, 470}, {1190, 750}, 70}, {{1190, 730}, {1370, 730}, 45}, {{1290, 730}, {1290, 450}, 70},
    {{1290, 470}, {1470, 470}, 45},
};

class TokenTrailTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(trailId);
    }
    gb18::GridMgrGB18* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb18::GridMgrGB18>() : nullptr;
    }
    static Vector2 Token(gb18::GridMgrGB18* game) {
        auto* token = game->gameObject()->GetComponentInChildren<gb18::DragGB18>();
        return dynamic_cast<RectTransform*>(token->transform())->anchoredPosition;
    }
    // A mouse drag; the button stays down at the end when `hold` is set.
    void Gb18Drag(const Gb18Leg& leg, bool hold = false, int button = 0) {
        Input::InjectMouseMove(leg.from);
        Step();
        Input::InjectMouseButton(button, true);
        Step();
        for (int i = 1; i <= leg.frames; ++i) {
            Input::InjectMouseMove(leg.from + (leg.to - leg.from) * (static_cast<float>(i) / static_cast<float>(leg.frames)));
            Step();
        }
        if (hold) return;
        Input::InjectMouseButton(button, false);
        Step();
    }
};

TEST_F(TokenTrailTest, TheRegistryRowHasTheManagerUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(trailId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb18");
    EXPECT_EQ(row->rootType, "gb18.GridMgrGB18");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(TokenTrailTest, TheRouteDraggedOutPastEndUnlocks) {
    gb18::GridMgrGB18* game = Game(OpenSettled(trailId));
    ASSERT_NE(game, nullptr) << log.Joined();
    const Vector2 start = Token(game);
    EXPECT_FLOAT_EQ(start.x, -430);

    // Ignored: the right button, a second finger, a drag in story mode.
    Gb18Drag(kGb18Legs[0], false, 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, kGb18Legs[0].from);
    Step();
    for (int i = 1; i <= 10; ++i) {
        Input::InjectTouch(1, TouchPhase::Moved, kGb18Legs[0].from + Vector2{4.f * static_cast<float>(i), 0});
        Step();
    }
    Input::InjectTouch(1, TouchPhase::Ended, kGb18Legs[0].to);
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    Gb18Drag(kGb18Legs[0]);
    VellicorGameManager::SetPlay();
    EXPECT_FLOAT_EQ(Token(game).x, start.x);
    EXPECT_TRUE(game->Rules().Trail().empty());

    // Every leg but the last: the trail is the route, yet the token let go inside solves nothing.
    for (size_t i = 0; i + 1 < kGb18Legs.size(); ++i) Gb18Drag(kGb18Legs[i]);
    ASSERT_EQ(game->Rules().Trail().size(), gb18::kGb18Route.size()) << Token(game).x << "," << Token(game).y;
    EXPECT_TRUE(game->Rules().IsGameClear());
    EXPECT_FALSE(game->Solved());
    // The line: the start, every trail cell and the token, one segment between each pair.
    EXPECT_EQ(game->lineRenderer->Points().size(), gb18::kGb18Route.size() + 2);
    EXPECT_EQ(game->lineRenderer->Shown(), static_cast<int>(gb18::kGb18Route.size()) + 1);
    EXPECT_FLOAT_EQ(game->lineRenderer->Points()[0].x, (-430.f + 50.f) * 0.01f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);

    Gb18Drag(kGb18Legs.back());
    EXPECT_GT(Token(game).x, 410);
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(trailId), 1);
}

TEST_F(TokenTrailTest, AWrongTurnIsCutBackByWalkingBack) {
    gb18::GridMgrGB18* game = Game(OpenSettled(trailId));
    ASSERT_NE(game, nullptr);
    for (size_t i = 0; i < 3; ++i) Gb18Drag(kGb18Legs[i]);
    const size_t atBend = game->Rules().Trail().size();
    // Up from (4, 2) only one tile and back down: the trail grows by one, then is cut back.
    Gb18Drag({{890, 270}, {890, 400}, 33});
    EXPECT_EQ(game->Rules().Trail().size(), atBend + 1);
    Gb18Drag({{890, 380}, {890, 200}, 45});
    EXPECT_EQ(game->Rules().Trail().size(), atBend);
    EXPECT_FALSE(game->Rules().IsGameClear());
}

TEST_F(TokenTrailTest, ClosedMidDragLeavesNothingBehind) {
    gb18::GridMgrGB18* game = Game(OpenSettled(trailId));
    ASSERT_NE(game, nullptr);
    Gb18Drag(kGb18Legs[0]);
    Gb18Drag(kGb18Legs[1], true);
    ASSERT_TRUE(game->gameObject()->GetComponentInChildren<gb18::DragGB18>()->Dragging());
    Close();
    Input::InjectMouseMove({690, 100});
    Step();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(trailId), 0);
    EXPECT_EQ(Errors(), "");
    // A fresh opening starts with the token at the start and no trail.
    game = Game(OpenSettled(trailId));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->Rules().Trail().empty());
    EXPECT_FLOAT_EQ(Token(game).x, -430);
}

}  // namespace
}  // namespace kesh::test
