#include "game/minigames/board/gb25/GB25Mgr.h"
#include "game/minigames/board/gb25/WeedObj.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

using gb25::RowCol;

constexpr const char* kGb25Id = "C1_GB25_WeedTrap";

// The bundled board: cell (r, k) on the screen, the weeds' tray points (the pairs' top cells)
// and the egg.
Vector2 Gb25CellAt(RowCol c) {
    return {826.f - 231.f + 76.f * static_cast<float>(c.col), 564.f + 171.f - 76.f * static_cast<float>(c.row) + (c.col % 2 ? 38.f : 0.f)};
}
const Vector2 kGb25Tray[] = {{1190, 698}, {1290, 698}, {1190, 480}, {1290, 480}};
const Vector2 kGb25Egg{1260, 290};

class WeedTrapTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb25Id);
    }
    gb25::GB25Mgr* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb25::GB25Mgr>() : nullptr;
    }
    // Drags weed `w` from where it lies (its tray point, or the cell it sits on) onto a cell.
    void DropWeed(Vector2 from, RowCol cell, bool hold = false) { DragMouse(from, Gb25CellAt(cell), hold); }
    void Release() {
        Input::InjectMouseButton(0, false);
        Step();
    }
    void Egg() {
        Click(kGb25Egg.x, kGb25Egg.y);
        StepSeconds(0.1f);
    }
};

TEST_F(WeedTrapTest, TheRegistryRowNamesTheManager) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb25Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb25");
    EXPECT_EQ(row->rootType, "gb25.GB25Mgr");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(WeedTrapTest, WeedsPlacedWhileItSleepsAndOneAfterTheEggWallItIn) {
    gb25::GB25Mgr* game = Game(OpenSettled(kGb25Id));
    ASSERT_NE(game, nullptr);
    const RowCol home{2, 3};
    ASSERT_EQ(game->Rules().Insect(), home);
    EXPECT_FALSE(game->Rules().Awake());

    // Ignored: another button, and a drag in story mode.
    Input::InjectMouseMove(kGb25Tray[0]);
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(Gb25CellAt({1, 2}));
    Step();
    Input::InjectMouseButton(1, false);
    Step();
    VellicorGameManager::SetStory();
    DropWeed(kGb25Tray[0], {1, 2});
    VellicorGameManager::SetPlay();
    // A second finger's drag, while the first is held elsewhere.
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, kGb25Tray[0]);
    Step();
    for (int i = 1; i <= 6; ++i) {
        Input::InjectTouch(1, TouchPhase::Moved, kGb25Tray[0] + (Gb25CellAt({1, 2}) - kGb25Tray[0]) * (static_cast<float>(i) / 6.f));
        Step();
    }
    Input::InjectTouch(1, TouchPhase::Ended, Gb25CellAt({1, 2}));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    StepSeconds(0.4f);
    EXPECT_TRUE(game->Rules().Cells(0).empty());

    // Held over the board, a pair marks its two cells; dropped on the sleeping insect it is refused.
    DropWeed(kGb25Tray[0], {1, 2}, true);
    EXPECT_EQ(game->ShownMarks(), 2);
    Release();
    EXPECT_EQ(game->ShownMarks(), 0);
    EXPECT_EQ(game->Rules().Cells(0), (std::vector<RowCol>{{1, 2}, {2, 2}}));
    StepSeconds(0.4f);
    DropWeed(kGb25Tray[2], home);
    StepSeconds(0.4f);
    EXPECT_TRUE(game->Rules().Cells(2).empty()) << "a weed on the insect goes back";
    DropWeed(kGb25Tray[1], {1, 4});
    StepSeconds(0.4f);
    DropWeed(kGb25Tray[2], {1, 3});
    StepSeconds(0.4f);
    EXPECT_EQ(game->Rules().Insect(), home) << "asleep: no turns";
    EXPECT_FALSE(game->Busy());

    // The egg wakes it; the last weed cuts every route and solves at once.
    Egg();
    EXPECT_TRUE(game->Rules().Awake());
    EXPECT_EQ(game->Rules().Board().At(home), gb25::Gb25Cell::Blocked);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    DropWeed(kGb25Tray[3], {3, 3});
    EXPECT_EQ(game->Rules().State(), gb25::Gb25Rules::Escape::Trapped);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_TRUE(game->Busy()) << "the board stays closed";
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(kGb25Id), 1);
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("1-1909G-egg"), 1);
}

TEST_F(WeedTrapTest, AnEscapeSendsEverythingBackAndPlayResumesAfterOneAndAHalfSeconds) {
    gb25::GB25Mgr* game = Game(OpenSettled(kGb25Id));
    ASSERT_NE(game, nullptr);
    Egg();
    // A weed far off: the insect steps up to the edge cell (1, 3); the board is busy for 0.3 s.
    DropWeed(kGb25Tray[2], {4, 0});
    EXPECT_EQ(game->Rules().Insect(), (RowCol{1, 3}));
    EXPECT_TRUE(game->Busy());
    // A drag during the insect's turn is ignored from begin to end.
    DropWeed(kGb25Tray[3], {4, 6});
    EXPECT_TRUE(game->Rules().Cells(3).empty());
    StepSeconds(0.35f);
    EXPECT_TRUE(game->Rules().Cells(3).empty());
    EXPECT_FALSE(game->Busy());
    // Dropped back on its own cell: no turn.
    DragMouse(Gb25CellAt({4, 0}), Gb25CellAt({4, 0}) + Vector2{18, 12});
    EXPECT_EQ(game->Rules().Insect(), (RowCol{1, 3}));
    EXPECT_FALSE(game->Busy());
    StepSeconds(0.4f);
    // Another weed: it leaves through the hole above.
    DropWeed(kGb25Tray[3], {4, 6});
    EXPECT_EQ(game->Rules().State(), gb25::Gb25Rules::Escape::Escaped);
    EXPECT_TRUE(game->Busy());
    StepSeconds(0.9f);
    EXPECT_FALSE(game->Rules().Cells(2).empty()) << "nothing is reset before 1 s";
    StepSeconds(0.2f);
    EXPECT_TRUE(game->Rules().Cells(2).empty());
    EXPECT_TRUE(game->Rules().Cells(3).empty());
    EXPECT_EQ(game->Rules().Insect(), (RowCol{2, 3}));
    EXPECT_EQ(game->Rules().Board().At({2, 3}), gb25::Gb25Cell::Blocked);
    EXPECT_TRUE(game->Busy());
    StepSeconds(0.35f);
    EXPECT_TRUE(game->Busy());
    StepSeconds(0.2f);
    EXPECT_FALSE(game->Busy()) << "play resumes 1.5 s after the escape";
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    // The weeds are back in the tray and can be dragged again, each costing a turn.
    DropWeed(kGb25Tray[2], {4, 0});
    EXPECT_EQ(game->Rules().Insect(), (RowCol{1, 3}));
}

TEST_F(WeedTrapTest, ClosedMidDragMidTurnOrBeforeTheReset) {
    struct Case {
        const char* name;
        int stage;  // 0 mid-drag, 1 during the weed's glide and the turn, 2 waiting for the reset
    };
    for (const Case& c : {Case{"mid-drag", 0}, Case{"mid-turn", 1}, Case{"before the reset", 2}}) {
        SCOPED_TRACE(c.name);
        gb25::GB25Mgr* game = Game(OpenSettled(kGb25Id));
        ASSERT_NE(game, nullptr);
        Egg();
        if (c.stage == 0) {
            DropWeed(kGb25Tray[0], {1, 2}, true);
        } else {
            DropWeed(kGb25Tray[2], {4, 0});
            if (c.stage == 2) {
                StepSeconds(0.4f);
                DropWeed(kGb25Tray[3], {4, 6});
            }
            StepSeconds(0.1f);
        }
        Close();
        if (c.stage == 0) Release();
        StepSeconds(2);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(GameStatus(kGb25Id), 0);
        EXPECT_EQ(Errors(), "");
    }
}

}  // namespace
}  // namespace kesh::test
