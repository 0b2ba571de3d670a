/*
 * Plays the bundled light board through injected mouse input and checks where pieces settle, which
 * lamps are lit and how often the statuses are applied. Each test opens the game first, which
 * fills the game and item pointers the other helpers use. Moves then run over simulated time,
 * because a released piece springs to its place rather than jumping there.
 */
#include "game/minigames/placement/gb11/GameManagerGB11.h"

#include <optional>
#include <string>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/placement/gb11/ItemGB11.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb11LightsId = "C1_GB11_Lights";

// Board cell (c, r) of the bundled template, and where each piece's anchor cell starts.
Vector2 Gb11Cell(int c, int r) { return {460.f + 100.f * static_cast<float>(c), 740.f - 100.f * static_cast<float>(r)}; }
// Indexed by piece number, in the same order as the names looked up in OpenGame; the two lists
// must change together.
const Vector2 kGb11Starts[] = {{1150, 640}, {1300, 640}, {1350, 380}};  // bar, hook, stone

class GameManagerGB11Test : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gb11LightsId);
    }
    gb11::GameManagerGB11* OpenGame() {
        UI_MiniGameWindow* window = OpenSettled(gb11LightsId);
        game = window && window->gameGo ? window->gameGo->GetComponent<gb11::GameManagerGB11>() : nullptr;
        if (!game) return nullptr;
        // A test may open the game twice, and the second window has new pieces, so the old
        // pointers have to go.
        items.clear();
        for (const char* name : {"Bar", "Hook", "Stone"}) {
            Transform* t = window->gameGo->transform()->Find(std::string("Pieces/") + name);
            // A piece that is not found still takes its slot as null, which keeps the later
            // numbers right.
            items.push_back(t ? t->GetComponent<gb11::ItemGB11>() : nullptr);
        }
        return game;
    }
    Vector2 At(int piece) const {
        Vector3 p = items[static_cast<size_t>(piece)]->transform()->position();
        return {p.x, p.y};
    }
    // Drags a piece by its anchor cell and lets it settle.
    void Move(int piece, Vector2 to, int button = 0) {
        Vector2 from = At(piece);
        Input::InjectMouseMove(from);
        Step();
        Input::InjectMouseButton(button, true);
        Step();
        // The pointer travels in six equal moves with a step after each, so the game sees a drag
        // and not a single jump.
        for (int i = 1; i <= 6; ++i) {
            Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / 6.f));
            Step();
        }
        Input::InjectMouseButton(button, false);
        Step();
        // Gives the spring time to finish; positions read earlier would be somewhere on the way.
        StepSeconds(0.6f);
    }
    bool LampLit(int n) const { return game->lightList[static_cast<size_t>(n)]->Lit(); }

    gb11::GameManagerGB11* game = nullptr;
    std::vector<gb11::ItemGB11*> items;
};

TEST_F(GameManagerGB11Test, TheRegistryRowAppliesItsOwnStatuses) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb11LightsId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "gb11.GameManagerGB11");
    EXPECT_EQ(row->style, ReportStyle::OwnStatuses);
}

TEST_F(GameManagerGB11Test, DropsLightTheLampsAndOnlyAPlacingDropSolves) {
    ASSERT_NE(OpenGame(), nullptr);
    ASSERT_EQ(game->lightList.size(), 2u);
    struct Case {
        const char* name;
        int piece;
        Vector2 to;
        std::optional<kit::ColRow> anchor;  // none: back at its start
        bool lamp1, lamp2;
        int applied;
    };
    const Case cases[] = {
        {"the stone onto a wall", 2, Gb11Cell(3, 0), std::nullopt, false, false, 0},
        {"the stone onto the other wall", 2, Gb11Cell(2, 4), std::nullopt, false, false, 0},
        {"the bar with its foot past the bottom edge", 0, Gb11Cell(0, 3), std::nullopt, false, false, 0},
        {"the bar over the stone's right cell", 0, Gb11Cell(4, 0), kit::ColRow(4, 0), false, false, 0},
        // Let go over its right cell but refused: it springs away and its lamp stays dark.
        {"the stone onto the bar", 2, Gb11Cell(4, 0), std::nullopt, false, false, 0},
        {"the bar one cell down, over its own cells", 0, Gb11Cell(4, 1), kit::ColRow(4, 1), false, false, 0},
        {"the bar from the board onto the wall: back to its cells", 0, Gb11Cell(3, 0), kit::ColRow(4, 1), false, false, 0},
        {"the bar let go exactly on the divide", 0, {1010, 640}, std::nullopt, false, false, 0},
        {"the stone on its cell", 2, Gb11Cell(4, 0), kit::ColRow(4, 0), false, true, 0},
        {"the bar on its cell", 0, Gb11Cell(0, 1), kit::ColRow(0, 1), false, true, 0},
        {"the hook on its cell lights both", 1, Gb11Cell(3, 3), kit::ColRow(3, 3), true, true, 1},
        {"the stone taken back to the start side", 2, {1300, 300}, std::nullopt, true, false, 1},
        {"the stone on its cell again", 2, Gb11Cell(4, 0), kit::ColRow(4, 0), true, true, 2},
    };
    // The cases share one game and build on each other, so their order matters. The bar must leave
    // (4, 0) before the stone can take it, and the applied count is a running total: it stays at 1
    // when the stone is taken away and the second lamp goes dark, then reaches 2 when the stone is
    // placed again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Move(c.piece, c.to);
        EXPECT_EQ(items[static_cast<size_t>(c.piece)]->Anchor(), c.anchor);
        // Without an anchor the piece must be back at its start, not merely off the board.
        Vector2 expected = c.anchor ? Gb11Cell(c.anchor->col, c.anchor->row) : kGb11Starts[c.piece];
        EXPECT_NEAR((At(c.piece) - expected).Magnitude(), 0.f, 1.f);
        EXPECT_EQ(LampLit(0), c.lamp1);
        EXPECT_EQ(LampLit(1), c.lamp2);
        EXPECT_EQ(game->Applied(), c.applied);
    }
    EXPECT_EQ(GameStatus(gb11LightsId), 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0) << "no story mode of its own";
}

TEST_F(GameManagerGB11Test, OtherButtonsAndStoryModeMoveNothing) {
    ASSERT_NE(OpenGame(), nullptr);
    Move(2, Gb11Cell(4, 0), 1);
    EXPECT_EQ(items[2]->Anchor(), std::nullopt);
    VellicorGameManager::SetStory();
    Move(2, Gb11Cell(4, 0));
    // Play mode returns before the checks, so a move that had only been put off would not pass for
    // an ignored one.
    VellicorGameManager::SetPlay();
    EXPECT_EQ(items[2]->Anchor(), std::nullopt);
    EXPECT_NEAR((At(2) - kGb11Starts[2]).Magnitude(), 0.f, 1.f);
}

TEST_F(GameManagerGB11Test, ClosedMidDragOrMidSpring) {
    // Mid-drag.
    ASSERT_NE(OpenGame(), nullptr);
    DragMouse(At(0), Gb11Cell(0, 1), /*hold=*/true);
    Close();
    // The button was still held when the window closed. Letting it go here keeps the press from
    // carrying over into the second opening.
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_FALSE(Shown());

    // Mid-spring back to the start, and with a piece springing onto its cell.
    ASSERT_NE(OpenGame(), nullptr);
    EXPECT_EQ(items[0]->Anchor(), std::nullopt) << "a fresh instance starts from the template";
    DragMouse(At(2), Gb11Cell(3, 0));
    // Let go 30 units off the cell's centre on both axes, less than half the 100 unit spacing, so
    // the bar still has a way to spring when the window closes one step later.
    DragMouse(At(0), Gb11Cell(0, 1) + Vector2{30, -30});
    Step();
    Close();
    StepSeconds(1);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace kesh::test
