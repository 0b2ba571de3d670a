/*
 * Plays the bundled road puzzle through simulated mouse and touch input, then checks the board,
 * the message count and the saved status. Each test opens the window by id, takes the manager
 * component out of it and looks tiles up by cell. Dragging one coloured tile onto another swaps
 * the two, clicking a tile turns its doors, and the puzzle counts as solved once the road takes in
 * the coloured tiles on their target cells. Input is injected frame by frame, so the order of
 * injecting and stepping matters.
 */
#include "game/minigames/board/gg19/GridDragGG19.h"
#include "game/minigames/board/gg19/GridMgrGG19.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

using gg19::RowCol;

// One id serves for the bundled game, the registry row, the window to open and the saved status.
constexpr const char* roadId = "C1_GG19_Road";

// The bundled board: tile (r, c) centred on the screen point (570 + 120 c, 750 - 120 r) and on the
// anchored point (-240 + 120 c, 240 - 120 r).
Vector2 Gg19Screen(RowCol c) { return {570.f + 120.f * static_cast<float>(c.col), 750.f - 120.f * static_cast<float>(c.row)}; }
// For example, cell (2, 2) is the anchored origin: -240 + 240 and 240 - 240.
Vector2 Gg19Anchored(RowCol c) { return {-240.f + 120.f * static_cast<float>(c.col), 240.f - 120.f * static_cast<float>(c.row)}; }

// The turns after the two swaps, in order; the last one solves it.
const std::vector<RowCol> kGg19Clicks = {{4, 0}, {4, 1}, {3, 1}, {2, 1}, {2, 2}, {2, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 3}};

class DoorRoadTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(roadId);
    }
    // Null when the window did not open or holds no game, so tests assert the result before using
    // it.
    gg19::GridMgrGG19* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg19::GridMgrGG19>() : nullptr;
    }
    // Move, press and release each get a frame of their own, so the pointer is already on the
    // target when the button goes down.
    void ClickAt(Vector2 p, int button = 0) {
        Input::InjectMouseMove(p);
        Step();
        Input::InjectMouseButton(button, true);
        Step();
        Input::InjectMouseButton(button, false);
        Step();
    }
    // The tile must sit on a RectTransform, since the cast result is dereferenced directly.
    static Vector2 Anchored(gg19::GridGG19* tile) { return dynamic_cast<RectTransform*>(tile->transform())->anchoredPosition; }
};

TEST_F(DoorRoadTest, SwapsAndTurnsOpenTheRoadToEveryTarget) {
    const MiniGameRow* row = MiniGameRegistry::Find(roadId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "gg19.GridMgrGG19");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);

    gg19::GridMgrGG19* game = Game(OpenSettled(roadId));
    ASSERT_NE(game, nullptr) << log.Joined();
    gg19::GridGG19* green = game->Get({2, 1});
    gg19::GridGG19* red = game->Get({2, 2});
    gg19::GridGG19* blue = game->Get({0, 3});
    ASSERT_TRUE(green && red && blue && green->ColorBlock() && red->ColorBlock() && blue->ColorBlock());
    // The start angle turns the doors: the start tile stands at 90 degrees, up and left open; its
    // neighbour at 180, down and left.
    const gg19::Gg19Doors ul{true, false, false, true};
    EXPECT_EQ(game->Get({4, 0})->Doors(), ul);
    EXPECT_EQ(game->Get({4, 1})->Doors(), (gg19::Gg19Doors{false, false, true, true}));
    // Nothing is looked for before the first turn.
    EXPECT_TRUE(game->Road().empty());

    // Ignored: the right button, a second finger, a click in story mode.
    ClickAt(Gg19Screen({4, 0}), 1);
    // Finger 0 stays down on an empty spot for the whole tap of finger 1, which makes the tap on
    // the tile a second finger.
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gg19Screen({4, 0}));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gg19Screen({4, 0}));
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    ClickAt(Gg19Screen({4, 0}));
    VellicorGameManager::SetPlay();
    // One comparison covers all three ignored inputs: a turn caused by one of them would have
    // moved the open sides away from up and left.
    EXPECT_EQ(game->Get({4, 0})->Doors(), ul);

    // Green onto red: they swap cells and places.
    DragMouse(Gg19Screen({2, 1}), Gg19Screen({2, 2}));
    EXPECT_EQ(game->Get({2, 2}), green);
    EXPECT_EQ(game->Get({2, 1}), red);
    EXPECT_EQ(green->gridCoord, (RowCol{2, 2}));
    EXPECT_EQ(Anchored(red), Gg19Anchored({2, 1}));
    EXPECT_EQ(Anchored(green), Gg19Anchored({2, 2}));
    // Green now stands on (2, 2), so the second drag starts there and trades it with blue. Red is
    // then on (2, 1), blue on (2, 2) and green on (0, 3), the layout the clicks below are meant
    // for.
    DragMouse(Gg19Screen({2, 2}), Gg19Screen({0, 3}));
    EXPECT_EQ(game->Get({0, 3}), green);
    EXPECT_EQ(game->Get({2, 2}), blue);
    // The road so far does not reach the targets.
    EXPECT_EQ(game->Road().count({2, 1}), 0u);

    // Solved is checked before each click, so the board must stay unsolved through nine turns and
    // give way only at the tenth.
    for (size_t i = 0; i < kGg19Clicks.size(); ++i) {
        EXPECT_FALSE(game->Solved()) << i;
        ClickAt(Gg19Screen(kGg19Clicks[i]));
    }
    EXPECT_TRUE(game->Solved());
    for (RowCol c : {RowCol{4, 0}, RowCol{2, 1}, RowCol{2, 2}, RowCol{0, 3}}) EXPECT_EQ(game->Road().count(c), 1u) << c.row << c.col;
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    // The message is already posted, but the saved status is read only after this wait.
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(roadId), 1);
}

TEST_F(DoorRoadTest, DropsOnPlainTilesGoBackAndOnTheirOwnCellStay) {
    gg19::GridMgrGG19* game = Game(OpenSettled(roadId));
    ASSERT_NE(game, nullptr);
    gg19::GridGG19* red = game->Get({2, 2});
    gg19::GridGG19* plain = game->Get({3, 2});
    struct Case {
        const char* name;
        Vector2 to;
    };
    // The second drop lands at (840, 490), still within 60 units of the cell's centre at (810,
    // 510). The third lies 650 to the right of column 4's centre, 570 + 480 = 1050.
    const std::vector<Case> cases = {{"on a plain tile", Gg19Screen({3, 2})},
                                     {"on its own cell", Gg19Screen({2, 2}) + Vector2{30, -20}},
                                     {"far off the board, on the plain edge tile", {1700, 300}}};
    for (const Case& c : cases) {
        // Each case starts with red on (2, 2), so the cases depend on the previous drop having put
        // it back.
        DragMouse(Gg19Screen({2, 2}), c.to);
        EXPECT_EQ(game->Get({2, 2}), red) << c.name;
        EXPECT_EQ(Anchored(red), Gg19Anchored({2, 2})) << c.name;
        EXPECT_FALSE(red->IsDrag()) << c.name;
    }
    EXPECT_EQ(game->Get({3, 2}), plain);
    // A click on the tile while it is dragged does nothing.
    const gg19::Gg19Doors before = red->Doors();
    Input::InjectTouch(0, TouchPhase::Began, Gg19Screen({2, 2}));
    Step();
    // Six moves of 8 units carry the finger 48 to the right, enough to start a drag. The mouse
    // click below aims at that same shifted point.
    for (int i = 1; i <= 6; ++i) {
        Input::InjectTouch(0, TouchPhase::Moved, Gg19Screen({2, 2}) + Vector2{8.f * static_cast<float>(i), 0});
        Step();
    }
    ASSERT_TRUE(red->IsDrag());
    ClickAt(Gg19Screen({2, 2}) + Vector2{48, 0});
    EXPECT_EQ(red->Doors(), before);
    Input::InjectTouch(0, TouchPhase::Ended, Gg19Screen({2, 2}) + Vector2{48, 0});
    Step();
    EXPECT_FALSE(red->IsDrag());
}

TEST_F(DoorRoadTest, ClosedMidDragLeavesNothingBehind) {
    gg19::GridMgrGG19* game = Game(OpenSettled(roadId));
    ASSERT_NE(game, nullptr);
    // The last argument leaves the button down, so the tile is still being dragged when the window
    // closes.
    DragMouse(Gg19Screen({2, 1}), Gg19Screen({2, 2}) + Vector2{0, 40}, true);
    ASSERT_TRUE(game->Get({2, 1})->IsDrag());
    Close();
    // Moving and releasing after the close checks that the unfinished drag neither logs an error
    // nor saves a status.
    Input::InjectMouseMove(Gg19Screen({2, 2}));
    Step();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(roadId), 0);
    EXPECT_EQ(Errors(), "");
    // The manager is fetched again from the reopened window; green must be back on its start cell,
    // not where the drag left it.
    game = Game(OpenSettled(roadId));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->Get({2, 1})->ColorBlock());
    EXPECT_EQ(Anchored(game->Get({2, 1})), Gg19Anchored({2, 1}));
}

}  // namespace
}  // namespace kesh::test
