#include <algorithm>

#include "game/minigames/board/gg24/GG24Drag.h"
#include "game/minigames/board/gg24/GG24Mgr.h"
#include "game/minigames/board/gg24/GridCell.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* linksId = "C1_GG24_Links";

// The bundled board: the six loose links upright in the middle row at screen y 510, x 585 + 150 k;
// the gaps of the red row centred at y 670, of the blue row at y 350, at x 675, 935 and 1195.
Vector2 Gg24Tray(int k) { return {585.f + 150.f * static_cast<float>(k), 510}; }
const std::vector<Vector2> kGg24Gaps = {{675, 670}, {935, 670}, {1195, 670}, {675, 350}, {935, 350}, {1195, 350}};

class LinkPiecesTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(linksId);
    }
    gg24::GG24Mgr* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg24::GG24Mgr>() : nullptr;
    }
    static gg24::GG24Drag* Piece(gg24::GG24Mgr* game, int k) {
        return game->gameObject()->transform()->Find("Board/Piece" + std::to_string(k + 1))->GetComponent<gg24::GG24Drag>();
    }
    static gg24::GridCell* Cell(gg24::GG24Mgr* game, const std::string& id) {
        for (const auto& c : game->CellLst())
            if (c && c->id == id) return c.get();
        return nullptr;
    }
    static bool Has(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    static Vector2 Anchored(gg24::GG24Drag* piece) { return dynamic_cast<RectTransform*>(piece->transform())->anchoredPosition; }
    void Gg24Drag(Vector2 from, Vector2 to, bool hold = false) {
        Input::InjectMouseMove(from);
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        for (int i = 1; i <= 20; ++i) {
            Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / 20.f));
            Step();
        }
        if (hold) return;
        Input::InjectMouseButton(0, false);
        Step();
    }
};

TEST_F(LinkPiecesTest, LinksAcrossTheGapsJoinBothNetworksToTheirGoals) {
    const MiniGameRow* row = MiniGameRegistry::Find(linksId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "gg24.GG24Mgr");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);

    // A drag in the first 0.4 s is ignored.
    UI_MiniGameWindow* window = Open(linksId, false);
    gg24::GG24Mgr* game = Game(window);
    ASSERT_NE(game, nullptr) << log.Joined();
    gg24::GG24Drag* first = Piece(game, 0);
    Step();
    EXPECT_TRUE(first->Busy());
    const Vector3 at = first->transform()->position();
    const Vector2 home = Anchored(first);
    Gg24Drag({at.x, at.y}, {at.x + 90, at.y + 60});
    EXPECT_FALSE(first->Dragging());
    EXPECT_EQ(Anchored(first), home);
    StepSeconds(1);
    ASSERT_FALSE(first->Busy());

    for (size_t k = 0; k < kGg24Gaps.size(); ++k) {
        EXPECT_FALSE(game->Solved()) << k;
        Gg24Drag(Gg24Tray(static_cast<int>(k)), kGg24Gaps[k]);
        EXPECT_EQ(Piece(game, static_cast<int>(k))->cells.size(), 2u) << k;
    }
    EXPECT_TRUE(game->Solved());
    for (const char* id : {"rg", "rg2"}) EXPECT_TRUE(Has(game->RedLst(), id)) << id;
    for (const char* id : {"bg", "bg2"}) EXPECT_TRUE(Has(game->BlueLst(), id)) << id;
    // Each link takes its network's colour; a link on the board shows its mask.
    EXPECT_EQ(Piece(game, 0)->line->color, game->red);
    EXPECT_EQ(Piece(game, 5)->line->color, game->blue);
    EXPECT_TRUE(Piece(game, 0)->maskBg->activeSelf());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(linksId), 1);
}

TEST_F(LinkPiecesTest, DropsSnapOrSlideBackAndAPickUpBreaksTheNetwork) {
    gg24::GG24Mgr* game = Game(OpenSettled(linksId));
    ASSERT_NE(game, nullptr);
    gg24::GG24Drag* link = Piece(game, 0);
    const Vector2 start = Anchored(link);
    // Onto the origin and its neighbour: refused, it slides back to its start and stands upright.
    Gg24Drag(Gg24Tray(0), {545, 670});
    EXPECT_TRUE(link->Busy());
    StepSeconds(0.4f);
    EXPECT_NEAR(Anchored(link).x, start.x, 0.01);
    EXPECT_NEAR(Anchored(link).y, start.y, 0.01);
    EXPECT_NEAR(link->transform()->localEulerAngles().z, 90, 0.01);
    EXPECT_TRUE(link->cells.empty());
    EXPECT_TRUE(Cell(game, "a1")->idle);
    // A class-0 link over the class-1 gap is refused too.
    Gg24Drag(Gg24Tray(0), kGg24Gaps[1]);
    StepSeconds(0.4f);
    EXPECT_TRUE(link->cells.empty());
    // Dropped off centre but within reach: its first end snaps onto the first cell.
    Gg24Drag(Gg24Tray(0), kGg24Gaps[0] + Vector2{20, -10});
    ASSERT_EQ(link->cells.size(), 2u);
    EXPECT_NEAR(link->rPos(0).x, Cell(game, "a1")->pos().x, 0.01);
    EXPECT_NEAR(link->rPos(0).y, Cell(game, "a1")->pos().y, 0.01);
    EXPECT_FALSE(Cell(game, "a2")->idle);
    for (int k : {1, 2}) Gg24Drag(Gg24Tray(k), kGg24Gaps[static_cast<size_t>(k)]);
    EXPECT_TRUE(Has(game->RedLst(), "rg"));
    // Picking the middle link up breaks red at once; dropped nowhere it goes home and frees its cells.
    Gg24Drag(kGg24Gaps[1], {935, 510}, true);
    EXPECT_FALSE(Has(game->RedLst(), "rg"));
    EXPECT_FALSE(Has(game->RedLst(), "rg2"));
    EXPECT_TRUE(Cell(game, "a3")->idle);
    EXPECT_EQ(Piece(game, 2)->line->color, (Color{1, 1, 1, 1}));
    Input::InjectMouseButton(0, false);
    Step();
    // Home, its start place is tested again (and refused: one more slide on the spot).
    StepSeconds(0.8f);
    EXPECT_NEAR(Anchored(Piece(game, 1)).x, Piece(game, 1)->OriginPos().x, 0.01);
    EXPECT_NEAR(Anchored(Piece(game, 1)).y, Piece(game, 1)->OriginPos().y, 0.01);
    EXPECT_TRUE(Piece(game, 1)->cells.empty());
    EXPECT_FALSE(Piece(game, 1)->Busy());
}

TEST_F(LinkPiecesTest, ClosedMidSlideAndMidDragLeavesNothingBehind) {
    gg24::GG24Mgr* game = Game(OpenSettled(linksId));
    ASSERT_NE(game, nullptr);
    Gg24Drag(Gg24Tray(0), {545, 670});
    ASSERT_TRUE(Piece(game, 0)->Busy());
    Gg24Drag(Gg24Tray(1), kGg24Gaps[1] + Vector2{0, 60}, true);
    ASSERT_TRUE(Piece(game, 1)->Dragging());
    Close();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(linksId), 0);
    EXPECT_EQ(Errors(), "");
    game = Game(OpenSettled(linksId));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(Piece(game, 0)->cells.empty());
}

}  // namespace
}  // namespace kesh::test
