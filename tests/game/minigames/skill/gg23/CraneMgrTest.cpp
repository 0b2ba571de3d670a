#include "game/minigames/skill/gg23/CraneMgr.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* craneId = "C1_GG23_Crane";
// The knobs of the sample template: up, right, down, left.
constexpr Vector2 kGg23Knobs[] = {{1330, 640}, {1430, 540}, {1330, 440}, {1230, 540}};

class CraneMgrTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(craneId);
    }
    gg23::CraneMgr* Crane(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg23::CraneMgr>() : nullptr;
    }
    void Press(int knob, int button = 0) {
        Input::InjectMouseMove(kGg23Knobs[knob]);
        Step();
        Input::InjectMouseButton(button, true);
        Step();
    }
    void Release(int button = 0) {
        Input::InjectMouseButton(button, false);
        Step();
    }
    static Vector3 Magnet(gg23::CraneMgr* crane) { return crane->jointRoot->position(); }
};

TEST_F(CraneMgrTest, TheRegistryRowIsAManagersUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(craneId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg23");
    EXPECT_EQ(row->rootType, "gg23.CraneMgr");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(CraneMgrTest, HeldKnobsMoveTheMagnetAndTheLiftedBoxUnlocks) {
    gg23::CraneMgr* crane = Crane(OpenSettled(craneId));
    ASSERT_NE(crane, nullptr) << log.Joined();
    StepSeconds(0.5f);  // the box settles on the floor
    const Vector3 start = Magnet(crane);
    const float boxStart = crane->box->anchoredPosition.y;

    // The right button and story mode hold nothing.
    Press(0, 1);
    StepSeconds(0.3f);
    Release(1);
    VellicorGameManager::SetStory();
    Press(0);
    StepSeconds(0.3f);
    Release();
    VellicorGameManager::SetPlay();
    EXPECT_NEAR(Magnet(crane).y, start.y, 0.01f);

    // Right, held: the magnet moves right; released, it stops at the next step.
    Press(1);
    EXPECT_TRUE(crane->Rules().Held(1));
    StepSeconds(0.3f);
    Release();
    EXPECT_FALSE(crane->Rules().Held(1));
    const float afterRight = Magnet(crane).x;
    EXPECT_GT(afterRight, start.x + 10);
    StepSeconds(0.3f);
    EXPECT_NEAR(Magnet(crane).x, afterRight, 2.1f);

    // Up until the box is above the line: the manager's Unlock, once.
    Press(0);
    StepSeconds(3);
    EXPECT_GT(crane->box->anchoredPosition.y, boxStart + 50) << "the rope lifts the box";
    StepSeconds(4);
    Release();
    EXPECT_TRUE(crane->Rules().Solved());
    EXPECT_GT(crane->box->anchoredPosition.y, 480);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(craneId), 1);
    // The magnet went no higher than its upper limit.
    EXPECT_LE(Magnet(crane).y, crane->maxPos->position().y + 2.1f);
    EXPECT_EQ(Errors(), "");
}

TEST_F(CraneMgrTest, ClosedWhileAKnobIsHeld) {
    ASSERT_NE(Crane(OpenSettled(craneId)), nullptr);
    Press(0);
    StepSeconds(1);
    Close();
    StepSeconds(5);
    Release();
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    // Reopened: a fresh crane holds nothing.
    gg23::CraneMgr* crane = Crane(OpenSettled(craneId));
    ASSERT_NE(crane, nullptr);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(crane->Rules().Held(k));
}

}  // namespace
}  // namespace kesh::test
