#include "game/minigames/placement/gb6/Newspaper.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb6NewsId = "C1_GB6_Newspaper";
// The template's cells as screen points: the newspaper's (cells 1 and 6, from 0, printed over)
// and the tray's; item i starts on tray cell i and belongs on newspaper cell 0, 2, 3, 4, 5, 7.
Vector2 Gb6Paper(int cell) { return {570.f + 140.f * static_cast<float>(cell % 4), cell < 4 ? 710.f : 570.f}; }
Vector2 Gb6Tray(int cell) { return {780.f + 120.f * static_cast<float>(cell % 4), cell < 4 ? 360.f : 240.f}; }
const int kGb6OwnCell[6] = {0, 2, 3, 4, 5, 7};

class Gb6NewspaperTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb6NewsId);
    }
    gb6::NewspaperGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb6::NewspaperGame>() : nullptr;
    }
    static Vector2 ItemAt(gb6::NewspaperGame* game, int item) {
        Vector3 local = game->transform()->InverseTransformPoint(game->items[static_cast<size_t>(item)]->transform()->position());
        return {960.f + local.x, 540.f + local.y};
    }
    static void ExpectAt(gb6::NewspaperGame* game, int item, Vector2 at, const char* what) {
        EXPECT_NEAR(ItemAt(game, item).x, at.x, 1e-3f) << what;
        EXPECT_NEAR(ItemAt(game, item).y, at.y, 1e-3f) << what;
    }
};

TEST_F(Gb6NewspaperTest, ItemsGoIntoFreeCellsOrBackAndTheBoardIsDoneWithAllSixOnTheirOwn) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb6NewsId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
    gb6::NewspaperGame* game = Game(OpenSettled(kGb6NewsId));
    ASSERT_NE(game, nullptr) << log.Joined();
    for (int i = 0; i < 6; ++i) ExpectAt(game, i, Gb6Tray(i), "laid out on the tray");

    // Over the newspaper: a printed cell sends it back, with the put sound.
    DragMouse(Gb6Tray(0), Gb6Paper(1) + Vector2(30, -20));
    ExpectAt(game, 0, Gb6Tray(0), "a printed cell");
    EXPECT_EQ(Sounds("demo_pop"), 1);
    DragMouse(Gb6Tray(0), Gb6Paper(0) + Vector2(40, 40));
    ExpectAt(game, 0, Gb6Paper(0), "onto its cell's centre");
    // A full cell: back, with the sound.
    DragMouse(Gb6Tray(1), Gb6Paper(0));
    ExpectAt(game, 1, Gb6Tray(1), "a full cell");
    EXPECT_EQ(Sounds("demo_pop"), 3);
    // Over the tray: a free cell takes it (no sound); off both it goes back.
    DragMouse(Gb6Tray(1), Gb6Tray(7));
    ExpectAt(game, 1, Gb6Tray(7), "another tray cell");
    DragMouse(Gb6Tray(7), {470, 300});
    ExpectAt(game, 1, Gb6Tray(7), "off both");
    EXPECT_EQ(Sounds("demo_pop"), 3);

    // Five on their own cells and the sixth on the tray; then six with two swapped.
    for (int i = 1; i < 5; ++i) DragMouse(i == 1 ? Gb6Tray(7) : Gb6Tray(i), Gb6Paper(kGb6OwnCell[i]));
    EXPECT_FALSE(game->Solved());
    DragMouse(Gb6Paper(5), Gb6Tray(4));
    DragMouse(Gb6Tray(5), Gb6Paper(5));
    DragMouse(Gb6Tray(4), Gb6Paper(7));
    EXPECT_FALSE(game->Solved()) << "two swapped";
    DragMouse(Gb6Paper(7), Gb6Tray(4));
    DragMouse(Gb6Paper(5), Gb6Paper(7));
    EXPECT_FALSE(game->Solved());
    DragMouse(Gb6Tray(4), Gb6Paper(5));
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(kGb6NewsId), 1);

    VellicorGameManager::SetPlay();
    DragMouse(Gb6Paper(5), Gb6Tray(4));
    ExpectAt(game, 4, Gb6Paper(5), "no drags once done");
    EXPECT_EQ(Errors(), "");
}

TEST_F(Gb6NewspaperTest, ClosedMidDrag) {
    gb6::NewspaperGame* game = Game(OpenSettled(kGb6NewsId));
    ASSERT_NE(game, nullptr);
    DragMouse(Gb6Tray(2), Gb6Paper(3), /*hold=*/true);
    Close();
    StepSeconds(1);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseButton(0, false);
    Step();
    game = Game(OpenSettled(kGb6NewsId));
    ASSERT_NE(game, nullptr);
    ExpectAt(game, 2, Gb6Tray(2), "a fresh game");
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
