#include "game/minigames/placement/xs2/TilesGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* tilesId = "Sample_XS2_Tiles";

// Design points: tray place i at (720 + 160 i, 340), board socket i at (720 + 160 i, 620).
Vector2 TrayAt(int i) { return {720.f + 160.f * static_cast<float>(i), 340}; }
Vector2 SocketAt(int i) { return {720.f + 160.f * static_cast<float>(i), 620}; }

class TilesGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(tilesId);
    }
    xs2::TilesGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<xs2::TilesGame>() : nullptr;
    }
    // Where tile n (1 to 4) lies in the dealt tray of the sample's seed, "2314".
    static Vector2 DealtTile(int n) {
        const int trayOf[] = {2, 0, 1, 3};
        return TrayAt(trayOf[n - 1]);
    }
};

TEST_F(TilesGameTest, TheRegistryRowAppliesItsOwnStatuses) {
    const MiniGameRow* row = MiniGameRegistry::Find(tilesId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "xs2");
    EXPECT_EQ(row->rootType, "xs2.TilesGame");
    EXPECT_EQ(row->style, ReportStyle::OwnStatuses);
}

TEST_F(TilesGameTest, TilesInOrderApplyTheStatusesAtOnceWithoutUnlock) {
    xs2::TilesGame* game = Game(OpenSettled(tilesId));
    ASSERT_NE(game, nullptr) << log.Joined();

    // Out of order: the full board is refused by its flash and nothing is applied.
    for (int n : {2, 1, 3, 4}) DragMouse(DealtTile(n), SocketAt(n == 2 ? 0 : n == 1 ? 1 : n - 1));
    EXPECT_TRUE(game->Rules().BoardFull());
    EXPECT_FALSE(game->Rules().IsSolved());
    EXPECT_EQ(GameStatus(tilesId), 0);
    StepSeconds(0.5f);

    // Tiles 2 and 1 back to the tray, then into their sockets.
    DragMouse(SocketAt(0), TrayAt(0));
    DragMouse(SocketAt(1), TrayAt(1));
    DragMouse(TrayAt(1), SocketAt(0));
    EXPECT_EQ(GameStatus(tilesId), 0);
    DragMouse(TrayAt(0), SocketAt(1));
    EXPECT_TRUE(game->Rules().IsSolved());
    EXPECT_EQ(GameStatus(tilesId), 1) << "applied on the drop itself";
    EXPECT_EQ(Posts("OnBubbleBoxClosed") + Posts("OnMGStoryModel"), 0);
    EXPECT_TRUE(Window()->Closeable());

    // Solved: the tiles take no more drags.
    StepSeconds(1);
    DragMouse(SocketAt(3), TrayAt(3));
    EXPECT_TRUE(game->Rules().IsSolved());
}

TEST_F(TilesGameTest, ClosedMidDragAndMidTween) {
    // Mid-drag: the close lets the drag go, the instance goes, the rest of the gesture finds nothing.
    ASSERT_NE(Game(OpenSettled(tilesId)), nullptr);
    DragMouse(DealtTile(1), SocketAt(2), /*hold=*/true);
    ASSERT_TRUE(KeshDragInput::currentDrag());
    Close();
    StepSeconds(1);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseMove(SocketAt(0));
    Step();
    Input::InjectMouseButton(0, false);
    Step();

    // Mid-glide: a refused drop glides back; the close ends the tween with its tile.
    xs2::TilesGame* game = Game(OpenSettled(tilesId));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Rules().PlaceOf(0), 2) << "a fresh deal";
    DragMouse(DealtTile(1), {960, 900});
    Close();
    StepSeconds(1);

    // A drag after reopening works on the fresh instance.
    game = Game(OpenSettled(tilesId));
    ASSERT_NE(game, nullptr);
    DragMouse(DealtTile(1), SocketAt(0));
    EXPECT_EQ(game->Rules().PlaceOf(0), 4);
}

}  // namespace
}  // namespace kesh::test
