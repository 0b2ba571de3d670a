/*
 * Plays the box-sorting board through injected mouse input, from opening the window to the win
 * report. A drag takes a piece by its anchor cell, and the drop then places it, sends it back to
 * the cells it held, or leaves it tilted where it was let go. The fixture gathers the game and its
 * 27 pieces anew after an opening, because the old pointers belong to the closed window, and the
 * tests read anchors, tilt, glow, sounds and reports through them.
 */
#include "game/minigames/placement/gg21/GameGG21.h"

#include <cmath>
#include <optional>
#include <string>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/placement/gg21/DragGG21.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gg21BoxesId = "C1_GG21_Boxes";

// Board cell (c, r) of the bundled template, and where the three pieces left of the board start.
Vector2 Gg21Cell(int c, int r) { return {778.f + 36.f * static_cast<float>(c), 782.f - 36.f * static_cast<float>(r)}; }
const Vector2 kGg21RedStart{360, 690}, kGg21BlueStart{510, 690}, kGg21GreenStart{360, 390};
// Pieces of the template by number: a red bar in its box, the red corner left of the board, a
// blue bar in the right box, the blue post and the green bar left of the board, a green stone
// in the left box.
constexpr int kGg21RedBar = 4, kGg21RedCorner = 9, kGg21BlueBar = 17, kGg21BluePost = 18, kGg21GreenStone = 26,
              kGg21GreenBar = 27;

class GameGG21Test : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gg21BoxesId);
    }
    gg21::GameGG21* OpenGame() { return Gather(OpenSettled(gg21BoxesId)); }
    // The game and its pieces in the open window.
    gg21::GameGG21* Gather(UI_MiniGameWindow* window) {
        game = window && window->gameGo ? window->gameGo->GetComponent<gg21::GameGG21>() : nullptr;
        if (!game) return nullptr;
        pieces.assign(1, nullptr);  // numbered from 1
        for (int k = 1; k <= 27; ++k) {
            Transform* t = window->gameGo->transform()->Find("Pieces/Piece" + std::to_string(k));
            pieces.push_back(t ? t->GetComponent<gg21::DragGG21>() : nullptr);
            // One missing piece makes the whole call return null, so the callers' ASSERT_NE stops
            // a test before Piece(k) is dereferenced.
            if (!pieces.back()) return nullptr;
        }
        return game;
    }
    gg21::DragGG21* Piece(int k) const { return pieces[static_cast<size_t>(k)]; }
    Vector2 At(int k) const {
        Vector3 p = Piece(k)->transform()->position();
        return {p.x, p.y};
    }
    // The tilt in degrees, in (-180, 180].
    float Tilt(int k) const {
        // fmod keeps the sign, leaving a value between -360 and 360; one more turn then brings it
        // into range: 330 becomes -30 and -330 becomes 30.
        float z = std::fmod(Piece(k)->transform()->localEulerAngles().z, 360.f);
        return z > 180.f ? z - 360.f : (z <= -180.f ? z + 360.f : z);
    }
    // Drags a piece by its anchor cell and lets it settle.
    void Move(int k, Vector2 to, int button = 0) {
        // Starting from the piece's present position lets the same call pick it up from its cells
        // or from where it lies tilted.
        Vector2 from = At(k);
        Input::InjectMouseMove(from);
        Step();
        Input::InjectMouseButton(button, true);
        Step();
        for (int i = 1; i <= 6; ++i) {
            Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / 6.f));
            Step();
        }
        Input::InjectMouseButton(button, false);
        Step();
        // Lets the slide and the tilt finish, as the tests compare positions to within 1 and
        // angles to within 0.5.
        StepSeconds(0.4f);
    }
    float BgAlpha() const { return game->bg->color.a; }

    gg21::GameGG21* game = nullptr;
    std::vector<gg21::DragGG21*> pieces;
};

TEST_F(GameGG21Test, TheRegistryRowIsAManagersUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gg21BoxesId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "gg21.GameGG21");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(GameGG21Test, OpensWithEachPieceJudgedWhereTheTemplatePutsIt) {
    // Opened without settling, so that the glow can be seen at 0 before its 0.3 s are over.
    UI_MiniGameWindow* window = Open(gg21BoxesId, false);
    ASSERT_NE(Gather(window), nullptr);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(BgAlpha(), 0.f) << "the board's glow waits 0.3 s";
    StepSeconds(1);
    EXPECT_FLOAT_EQ(BgAlpha(), 1.f);
    // Pieces lying left of the board are registered too, so the count is 27 and not 24.
    EXPECT_EQ(game->data->Registered(), 27);
    EXPECT_EQ(Piece(kGg21RedBar)->Anchor(), kit::ColRow(0, 7));
    EXPECT_EQ(Piece(kGg21BlueBar)->Anchor(), kit::ColRow(15, 3));
    EXPECT_FALSE(Piece(kGg21BlueBar)->IsClear()) << "in the right box, not its own";
    EXPECT_TRUE(Piece(kGg21RedBar)->IsClear());
    for (int k : {kGg21RedCorner, kGg21BluePost, kGg21GreenBar}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Piece(k)->Anchor(), std::nullopt);
        EXPECT_NEAR(Tilt(k), 30.f, 0.5f);
    }
    EXPECT_NEAR((At(kGg21RedCorner) - kGg21RedStart).Magnitude(), 0.f, 1.f);
    EXPECT_EQ(game->Reports(), 0);
}

// The rows share one game and lead it to the win. Five pieces start outside their boxes: the blue
// bar, the green stone and the three left of the board. Refused drops come in between; the green
// bar goes in last, and only then does the report count become 1.
TEST_F(GameGG21Test, DropsTiltSnapBackOrPlaceAndTheLastPlacementUnlocks) {
    ASSERT_NE(OpenGame(), nullptr);
    gridkit::GridBoard* board = game->board.get();
    struct Case {
        const char* name;
        int piece;
        Vector2 to;
        std::optional<kit::ColRow> anchor;  // none: tilted where it was let go
        int reports;
    };
    const Case cases[] = {
        {"the blue bar onto the right column's wall: back to its cells", kGg21BlueBar, Gg21Cell(12, 3), kit::ColRow(15, 3), 0},
        {"the blue bar past the board's right edge", kGg21BlueBar, Gg21Cell(18, 3), kit::ColRow(15, 3), 0},
        {"the red corner onto the red bar", kGg21RedCorner, Gg21Cell(0, 7), std::nullopt, 0},
        {"the red corner onto a wall of its box", kGg21RedCorner, Gg21Cell(2, 5), std::nullopt, 0},
        {"the red corner into its box", kGg21RedCorner, Gg21Cell(1, 9), kit::ColRow(1, 9), 0},
        {"the blue bar let go right of the board", kGg21BlueBar, {1600, 500}, std::nullopt, 0},
        {"the blue bar into its box", kGg21BlueBar, Gg21Cell(8, 3), kit::ColRow(8, 3), 0},
        {"the blue post into its box", kGg21BluePost, Gg21Cell(7, 0), kit::ColRow(7, 0), 0},
        {"the green stone onto the inner box's door cell", kGg21GreenStone, Gg21Cell(9, 10), kit::ColRow(9, 10), 0},
        {"the green stone into its box", kGg21GreenStone, Gg21Cell(16, 10), kit::ColRow(16, 10), 0},
        {"the green bar into its box solves it", kGg21GreenBar, Gg21Cell(17, 4), kit::ColRow(17, 4), 1},
    };
    int drops = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Move(c.piece, c.to);
        ++drops;
        EXPECT_EQ(Piece(c.piece)->Anchor(), c.anchor);
        // A refused piece that held no cells stays tilted at the drop point, while one that held
        // cells returns to them: the red corner stays at the point of cell (0, 7), the blue bar
        // goes back to (15, 3).
        Vector2 expected = c.anchor ? Gg21Cell(c.anchor->col, c.anchor->row) : c.to;
        EXPECT_NEAR((At(c.piece) - expected).Magnitude(), 0.f, 1.f);
        EXPECT_NEAR(Tilt(c.piece), c.anchor ? 0.f : 30.f, 0.5f);
        EXPECT_EQ(game->Reports(), c.reports);
        EXPECT_EQ(Sounds("room_latch"), drops) << "the put sound after every drop";
    }
    EXPECT_EQ(board->Model().CellsOf(Piece(kGg21RedBar)->Id()), (std::vector<kit::ColRow>{{0, 7}, {1, 7}, {2, 7}}))
        << "a refused piece takes no cell from another";
    EXPECT_EQ(board->Model().Holder({15, 3}), -1) << "the bar let go off the board left its cells";
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gg21BoxesId), 1);
    EXPECT_FLOAT_EQ(BgAlpha(), 0.f) << "the glow fades out at the win";
}

TEST_F(GameGG21Test, OtherButtonsAndStoryModeMoveNothing) {
    ASSERT_NE(OpenGame(), nullptr);
    // Cell (1, 9) accepts this piece with the left button in play mode, so here only the button,
    // and below only story mode, can be what stops it.
    Move(kGg21RedCorner, Gg21Cell(1, 9), 1);
    EXPECT_EQ(Piece(kGg21RedCorner)->Anchor(), std::nullopt);
    VellicorGameManager::SetStory();
    Move(kGg21RedCorner, Gg21Cell(1, 9));
    VellicorGameManager::SetPlay();
    EXPECT_EQ(Piece(kGg21RedCorner)->Anchor(), std::nullopt);
    EXPECT_NEAR((At(kGg21RedCorner) - kGg21RedStart).Magnitude(), 0.f, 1.f);
    EXPECT_EQ(Sounds("room_latch"), 0);
}

TEST_F(GameGG21Test, ClosedBeforeTheGlowMidDragOrMidTilt) {
    // Before the glow's timed call.
    ASSERT_NE(Open(gg21BoxesId, false), nullptr);
    // One step keeps the close ahead of the glow's 0.3 s, and the second waited afterwards runs
    // past the time it was due.
    Step();
    Close();
    StepSeconds(1);
    EXPECT_FALSE(Shown());

    // Mid-drag, the piece turning straight.
    ASSERT_NE(OpenGame(), nullptr);
    // The button is let go only after the window has closed, so the drag has no drop in the open
    // window.
    DragMouse(At(kGg21GreenBar), Gg21Cell(17, 4), /*hold=*/true);
    Close();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_FALSE(Shown());

    // Mid-tilt of a piece let go off the board.
    ASSERT_NE(OpenGame(), nullptr);
    EXPECT_EQ(Piece(kGg21BlueBar)->Anchor(), kit::ColRow(15, 3)) << "a fresh instance starts from the template";
    // Let go without the 0.4 s wait of Move, so the tilt is still running when the window closes.
    DragMouse(At(kGg21BlueBar), {1600, 500});
    Close();
    StepSeconds(1);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace kesh::test
