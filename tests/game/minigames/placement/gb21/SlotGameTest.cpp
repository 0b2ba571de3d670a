#include "game/minigames/placement/gb21/SlotGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb21Id = "C1_GB21_Slots";

// Design points of the template: slots 0 to 5 on the lower shelf, 6 to 10 on the upper one, piece
// k in the tray (piece k fills slot k; pieces 0 and 1 may fill either of slots 0 and 1).
Vector2 Gb21SlotAt(int slot) {
    return slot < 6 ? Vector2(585.f + 150.f * static_cast<float>(slot), 520.f)
                    : Vector2(660.f + 150.f * static_cast<float>(slot - 6), 710.f);
}
Vector2 Gb21PieceAt(int piece) { return {485.f + 95.f * static_cast<float>(piece), 290.f}; }

class SlotGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb21Id);
    }
    gb21::SlotGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb21::SlotGame>() : nullptr;
    }
    void Put(int piece, int slot) {
        DragMouse(Gb21PieceAt(piece), Gb21SlotAt(slot));
        Step();
    }
    static bool Shown(gb21::SlotGame* game, int slot) {
        return game->backgrounds[static_cast<size_t>(slot)]->activeSelf();
    }
    static gb21::SlotPiece& PieceOf(gb21::SlotGame* game, int piece) { return *game->pieces[static_cast<size_t>(piece)]; }
};

TEST_F(SlotGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb21Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb21");
    EXPECT_EQ(row->rootType, "gb21.SlotGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(SlotGameTest, FillsSlotsByDropsWithASoundEachAndUnlocksWhenAllAreFilled) {
    gb21::SlotGame* game = Game(OpenSettled(kGb21Id));
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_EQ(game->Rules().Slots(), 11);
    const Vector3 origin0 = PieceOf(game, 0).transform()->localPosition();

    // Ignored: the right button, a second finger, a drag in story mode; none plays the sound.
    Input::InjectMouseMove(Gb21PieceAt(2));
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(Gb21SlotAt(2));
    Step();
    Input::InjectMouseButton(1, false);
    Step();
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gb21PieceAt(2));
    Step();
    Input::InjectTouch(1, TouchPhase::Moved, Gb21SlotAt(2));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gb21SlotAt(2));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    Put(2, 2);
    VellicorGameManager::SetPlay();
    EXPECT_FALSE(game->Rules().Filled(2));
    EXPECT_EQ(Sounds("demo_pop"), 0);

    // Refused drops jump back, with the sound: off every slot, an upper slot out of turn.
    Put(8, 8);
    EXPECT_FALSE(game->Rules().Filled(8));
    DragMouse(Gb21PieceAt(0), {960, 400});
    EXPECT_EQ(PieceOf(game, 0).transform()->localPosition(), origin0);
    EXPECT_EQ(Sounds("demo_pop"), 2);

    // Piece 0 tries slot 0 first, but only slot 1 is in reach; piece 1 then finds its first slot
    // filled and is not offered the other.
    Put(0, 1);
    EXPECT_TRUE(game->Rules().Filled(1));
    EXPECT_FALSE(PieceOf(game, 0).gameObject()->activeSelf()) << "a piece that fills a slot goes from view";
    EXPECT_TRUE(Shown(game, 1));
    Put(1, 1);
    EXPECT_FALSE(game->Rules().Filled(0));
    EXPECT_TRUE(PieceOf(game, 1).gameObject()->activeSelf());
    Put(1, 0);
    EXPECT_TRUE(game->Rules().Filled(0));
    EXPECT_EQ(Sounds("demo_pop"), 5);

    for (int k = 2; k < 8; ++k) Put(k, k);
    Put(8, 8);
    EXPECT_FALSE(Shown(game, 0));
    EXPECT_FALSE(Shown(game, 1));
    EXPECT_TRUE(Shown(game, 2));
    Put(9, 9);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(Shown(game, s)) << s;
    for (int s = 4; s < 10; ++s) EXPECT_TRUE(Shown(game, s)) << s;
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Put(10, 10);
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Sounds("demo_pop"), 14);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(kGb21Id), 1);
    EXPECT_EQ(Errors(), "");
}

TEST_F(SlotGameTest, ClosedMidDragAndBeforeTheStatusIsApplied) {
    gb21::SlotGame* game = Game(OpenSettled(kGb21Id));
    ASSERT_NE(game, nullptr);
    DragMouse(Gb21PieceAt(3), Gb21SlotAt(3), /*hold=*/true);
    ASSERT_TRUE(KeshDragInput::currentDrag());
    Close();
    StepSeconds(1);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseButton(0, false);
    Step();

    game = Game(OpenSettled(kGb21Id));
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->Rules().Filled(3)) << "a fresh game";
    for (int k = 0; k < 11; ++k) Put(k, k);
    ASSERT_TRUE(game->Solved());
    Close();  // within the 0.6 s before the status
    StepSeconds(1);
    EXPECT_NE(Game(OpenSettled(kGb21Id)), nullptr);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
