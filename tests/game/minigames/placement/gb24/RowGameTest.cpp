#include "game/minigames/placement/gb24/GB24Mgr.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb24Id = "C1_GB24_Row";
// The template's row (screen y), its slots (screen x) and the light switch; lamps 4, 2, 5, 1, 3
// stand on the slots at the start.
constexpr float kGb24Y = 520;
const float kGb24Slot[5] = {560, 760, 960, 1160, 1360};
const Vector2 kGb24Switch{960, 290};

class Gb24RowTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb24Id);
    }
    gb24::GB24Mgr* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb24::GB24Mgr>() : nullptr;
    }
    static Vector2 ScreenOf(gb24::GB24Mgr* game, Transform* t) {
        Vector3 local = game->transform()->InverseTransformPoint(t->position());
        return {960.f + local.x, 540.f + local.y};
    }
    // Lamp i stands on slot slots[i] (on the row's line).
    static void ExpectSlots(gb24::GB24Mgr* game, const std::vector<int>& slots, const char* what) {
        for (size_t i = 0; i < slots.size(); ++i) {
            Vector2 at = ScreenOf(game, game->objs[i]->transform());
            EXPECT_NEAR(at.x, kGb24Slot[slots[i]], 1e-3f) << what << ": lamp " << i + 1;
            EXPECT_NEAR(at.y, kGb24Y, 1e-3f) << what << ": lamp " << i + 1;
        }
    }
    void Drag(int fromSlot, float toX, bool hold = false) {
        DragMouse({kGb24Slot[fromSlot], kGb24Y}, {toX, kGb24Y + 150}, hold);
        if (!hold) StepSeconds(0.5f);
    }
};

TEST_F(Gb24RowTest, TheLightSwitchesItOnAndAReleasedLampLandsOnTheSlotOfItsRank) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb24Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
    gb24::GB24Mgr* game = Game(OpenSettled(kGb24Id));
    ASSERT_NE(game, nullptr) << log.Joined();
    const std::vector<int> start{3, 1, 4, 0, 2};
    ExpectSlots(game, start, "the start");

    // Dark: nothing moves.
    Drag(3, 480);
    ExpectSlots(game, start, "dark");
    Click(kGb24Switch.x, kGb24Switch.y);
    ASSERT_TRUE(game->moveable);
    EXPECT_FALSE(game->lightOff->activeSelf());

    // The right button drags nothing.
    Input::InjectMouseMove({kGb24Slot[3], kGb24Y});
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    for (float x : {900.f, 700.f, 480.f}) {
        Input::InjectMouseMove({x, kGb24Y});
        Step();
    }
    Input::InjectMouseButton(1, false);
    StepSeconds(0.5f);
    ExpectSlots(game, start, "the right button");

    // Lamp 1 held far past the left bound (and off the line): it stops at the bound on the line,
    // its light with it; let go, it lands on the first slot and the others on theirs by rank.
    Drag(3, 100, /*hold=*/true);
    Vector2 held = ScreenOf(game, game->objs[0]->transform());
    EXPECT_NEAR(held.x, 480, 1e-3f);
    EXPECT_NEAR(held.y, kGb24Y, 1e-3f);
    EXPECT_NEAR(ScreenOf(game, game->objs[0]->bgClipT.get()).x, 480, 1e-3f);
    Input::InjectMouseButton(0, false);
    StepSeconds(0.5f);
    ExpectSlots(game, {0, 2, 4, 1, 3}, "lamp 1 first");
    EXPECT_NEAR(ScreenOf(game, game->objs[0]->bgClipT.get()).x, kGb24Slot[0], 1e-3f) << "its light went along";
    EXPECT_FALSE(game->Unlocked());

    // Lamp 2 between lamps 1 and 4, lamp 3 between lamps 2 and 4: in order at the release.
    Drag(2, 660);
    ExpectSlots(game, {0, 1, 4, 2, 3}, "lamp 2 second");
    Drag(4, 860);
    EXPECT_TRUE(game->Unlocked());
    ExpectSlots(game, {0, 1, 2, 3, 4}, "in order");
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(kGb24Id), 1);

    // Solved: the next drag is refused.
    VellicorGameManager::SetPlay();
    Drag(4, 480);
    ExpectSlots(game, {0, 1, 2, 3, 4}, "refused");
    EXPECT_EQ(Errors(), "");
}

TEST_F(Gb24RowTest, ClosedMidDragWithAReflowPending) {
    gb24::GB24Mgr* game = Game(OpenSettled(kGb24Id));
    ASSERT_NE(game, nullptr);
    Click(kGb24Switch.x, kGb24Switch.y);
    Drag(3, 480, /*hold=*/true);
    ASSERT_TRUE(game->Busy());
    Close();
    StepSeconds(1);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseButton(0, false);
    Step();

    game = Game(OpenSettled(kGb24Id));
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->moveable) << "a fresh game is dark";
    ExpectSlots(game, {3, 1, 4, 0, 2}, "a fresh game");
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
