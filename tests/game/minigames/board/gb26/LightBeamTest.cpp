#include <algorithm>
#include <cmath>

#include "game/minigames/board/gb26/BeamLineGB26.h"
#include "game/minigames/board/gb26/GB26Data.h"
#include "game/minigames/board/gb26/GB26DragObj.h"
#include "game/minigames/board/gb26/GB26Mgr.h"
#include "game/minigames/board/gb26/GB26Obj.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

using gb26::RowCol;

constexpr const char* beamId = "C1_GB26_Beam";

// The bundled board: cell (r, c) centred on the screen point (510 + 110 c, 765 - 110 r) and on
// the anchored point (-220 + 110 c, 275 - 110 r) of the board.
Vector2 Gb26Screen(RowCol c) { return {510.f + 110.f * static_cast<float>(c.col), 765.f - 110.f * static_cast<float>(c.row)}; }
Vector2 Gb26Anchored(RowCol c) { return {-220.f + 110.f * static_cast<float>(c.col), 275.f - 110.f * static_cast<float>(c.row)}; }

class LightBeamTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(beamId);
    }
    gb26::GB26Mgr* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb26::GB26Mgr>() : nullptr;
    }
    static gb26::GB26Obj* Piece(gb26::GB26Mgr* game, int id) {
        for (const auto& o : game->objs)
            if (o && o->id == id) return o.get();
        return nullptr;
    }
    static gb26::GB26DragObj* Mirror(gb26::GB26Mgr* game, int id) {
        for (const auto& m : game->dObjs)
            if (m && m->id == id) return m.get();
        return nullptr;
    }
    void ClickAt(Vector2 p, int button = 0) {
        Input::InjectMouseMove(p);
        Step();
        Input::InjectMouseButton(button, true);
        Step();
        Input::InjectMouseButton(button, false);
        Step();
    }
    void Gb26Drag(RowCol from, RowCol to, bool hold = false) { DragMouse(Gb26Screen(from), Gb26Screen(to), hold); }
    static Vector2 RedEnd(gb26::GB26Mgr* game) {
        const auto& red = game->Beam().lines[static_cast<size_t>(gb26::ColorType::Red)];
        return red.empty() ? Vector2{-1e6f, -1e6f} : Vector2{red.back().x, red.back().y};
    }
};

TEST_F(LightBeamTest, TurningLampsAndPlacingMirrorsSolvesIt) {
    const MiniGameRow* row = MiniGameRegistry::Find(beamId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "gb26.GB26Mgr");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);

    gb26::GB26Mgr* game = Game(OpenSettled(beamId));
    ASSERT_NE(game, nullptr) << log.Joined();
    // The mirrors' start cells hold their ids, beside the fixed layout.
    for (auto [cell, id] : std::vector<std::pair<RowCol, int>>{{{2, 1}, 6}, {{2, 4}, 7}, {{4, 2}, 8}, {{3, 4}, 1}, {{0, 1}, 10}})
        EXPECT_EQ(game->dataMgr->GetValue(cell), id) << cell.row << cell.col;
    // The first trace, 0.3 s after the start: down from the source to the lower edge.
    EXPECT_EQ(game->Beam().points, std::vector<int>{1});
    EXPECT_FLOAT_EQ(RedEnd(game).y, Gb26Anchored({5, 4}).y - 55);
    // Drawn in the line's 0 to 1 space.
    ASSERT_FALSE(game->redLine->points.empty());
    EXPECT_FLOAT_EQ(game->redLine->points.front().x, (Gb26Anchored({3, 4}).x + 50) * 0.01f);
    EXPECT_EQ(game->greenLine->points.size(), 1u);

    // Ignored: the right button, a second finger, a click in story mode, a click within 0.3 s.
    gb26::GB26Obj* source = Piece(game, 1);
    ClickAt(Gb26Screen({3, 4}), 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gb26Screen({3, 4}));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gb26Screen({3, 4}));
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    ClickAt(Gb26Screen({3, 4}));
    VellicorGameManager::SetPlay();
    EXPECT_EQ(source->direction, 0);
    ClickAt(Gb26Screen({3, 4}));
    ClickAt(Gb26Screen({3, 4}));
    EXPECT_EQ(source->direction, 1);
    EXPECT_FLOAT_EQ(source->BgZEuler(), -90);
    // Left from the source into lamp 5, then down to the lower edge.
    EXPECT_EQ(game->Beam().points, (std::vector<int>{1, 5}));

    Gb26Drag({2, 4}, {3, 3});
    Gb26Drag({4, 2}, {5, 0});
    Gb26Drag({2, 1}, {0, 3});
    EXPECT_EQ(game->dataMgr->GetValue({3, 3}), 7);
    EXPECT_EQ(game->dataMgr->GetValue({2, 4}), 0);
    EXPECT_EQ(dynamic_cast<RectTransform*>(Mirror(game, 7)->transform())->anchoredPosition, Gb26Anchored({3, 3}));
    StepSeconds(0.4f);
    for (auto [cell, clicks] : std::vector<std::pair<RowCol, int>>{{{5, 3}, 1}, {{5, 1}, 1}, {{3, 0}, 3}, {{1, 3}, 2}})
        for (int k = 0; k < clicks; ++k) {
            ClickAt(Gb26Screen(cell));
            StepSeconds(0.35f);
        }
    EXPECT_EQ(game->Beam().points, (std::vector<int>{1, 2, 3, 5, 4, 10}));
    EXPECT_TRUE(game->dataMgr->unlocked);
    // The blue line's end on the goal rises a quarter cell.
    const auto& blue = game->Beam().lines[static_cast<size_t>(gb26::ColorType::Blue)];
    EXPECT_TRUE(std::any_of(blue.begin(), blue.end(), [](gb26::Gb26Point p) {
        return std::fabs(p.x - Gb26Anchored({0, 1}).x) < 0.01f && std::fabs(p.y - (Gb26Anchored({0, 1}).y + 27.5f)) < 0.01f;
    }));
    // Solved: no more turns; Unlock 1.5 s after the solving turn.
    ClickAt(Gb26Screen({5, 3}));
    EXPECT_EQ(Piece(game, 2)->direction, 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    StepSeconds(1.3f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(beamId), 1);
}

TEST_F(LightBeamTest, AMirrorLiftedLeavesTheBeamAtOnceAndABadDropSlidesBack) {
    gb26::GB26Mgr* game = Game(OpenSettled(beamId));
    ASSERT_NE(game, nullptr);
    gb26::GB26DragObj* mirror = Mirror(game, 8);
    // Into the source's downward beam: it turns the beam right, off the board from its cell.
    Gb26Drag({4, 2}, {4, 4});
    EXPECT_EQ(RedEnd(game), Gb26Anchored({4, 4}));
    EXPECT_TRUE(mirror->TipShowing());
    // Lifted: the beam runs on to the edge at once.
    Gb26Drag({4, 4}, {3, 4}, true);
    EXPECT_FLOAT_EQ(RedEnd(game).y, Gb26Anchored({5, 4}).y - 55);
    EXPECT_EQ(game->dataMgr->GetValue({4, 4}), 0);
    // Dropped on the source: it slides back to where it was pressed and retakes its cell.
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_TRUE(mirror->Busy());
    Gb26Drag({4, 4}, {2, 2});
    EXPECT_EQ(game->dataMgr->GetValue({2, 2}), 0) << "busy while sliding back";
    StepSeconds(0.4f);
    EXPECT_FALSE(mirror->Busy());
    EXPECT_EQ(game->dataMgr->GetValue({4, 4}), 8);
    EXPECT_EQ(game->dataMgr->GetValue({3, 4}), 1);
    EXPECT_EQ(RedEnd(game), Gb26Anchored({4, 4}));
    // Dragged far past the board it stays within it.
    Gb26Drag({4, 4}, {6, 8});
    ASSERT_TRUE(mirror->GridCoord());
    EXPECT_EQ(*mirror->GridCoord(), (RowCol{5, 4}));
    StepSeconds(2.1f);
    EXPECT_FALSE(mirror->TipShowing());
}

TEST_F(LightBeamTest, ClosedMidSlideAndWithCallsPendingLeavesNothingBehind) {
    gb26::GB26Mgr* game = Game(OpenSettled(beamId));
    ASSERT_NE(game, nullptr);
    // A turn (its 0.3 s busy call pending), a bad drop (its slide running) and the tip's timer.
    ClickAt(Gb26Screen({3, 4}));
    Gb26Drag({4, 2}, {3, 4});
    ASSERT_TRUE(Mirror(game, 8)->Busy());
    Close();
    StepSeconds(2.5f);
    EXPECT_EQ(GameStatus(beamId), 0);
    EXPECT_EQ(Errors(), "");
    game = Game(OpenSettled(beamId));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Piece(game, 1)->direction, 0);
    EXPECT_EQ(game->dataMgr->GetValue({4, 2}), 8);
}

}  // namespace
}  // namespace kesh::test
