/*
 * Plays the gb17 board with injected mouse input and checks where the pieces come to rest, what
 * the board model holds and when the game reports. OpenGame must succeed before Piece, At or Move
 * are used, because they read the list of pieces it fills. Move starts from where a piece is now,
 * so the drops of a test build on one another and their order matters. Positions are screen points
 * with y growing upwards, while board rows grow downwards.
 */
#include "game/minigames/placement/gb17/GameGB17.h"

#include <optional>
#include <string>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/placement/gb17/DragGB17.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb17BoardId = "C1_GB17_Board";

// Board cell (c, r) of the bundled template, and where each piece's anchor cell starts.
Vector2 Gb17Cell(int c, int r) { return {860.f + 100.f * static_cast<float>(c), 740.f - 100.f * static_cast<float>(r)}; }
const Vector2 kGb17Starts[] = {{540, 600}, {660, 480}, {440, 480}, {440, 240}};  // arch, stone, ell, bar
// These index kGb17Starts and, through Piece, the list OpenGame fills from its names, so all three
// must keep the same order.
constexpr int kGb17Arch = 0, kGb17Stone = 1, kGb17Ell = 2, kGb17Bar = 3;
// The arch's top left cell, from its anchor (the opening under it, which a stone may fill).
const Vector2 kGb17ArchGrip{-100, 100};

class GameGB17Test : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gb17BoardId);
    }
    // Opens the window and collects the pieces in index order. The result is null when the window,
    // the game or a piece is missing, so tests assert on it before they touch a piece.
    gb17::GameGB17* OpenGame() {
        UI_MiniGameWindow* window = OpenSettled(gb17BoardId);
        game = window && window->gameGo ? window->gameGo->GetComponent<gb17::GameGB17>() : nullptr;
        if (!game) return nullptr;
        // A test may open the game twice, and pointers from the closed window must not stay in
        // front of the new ones.
        pieces.clear();
        for (const char* name : {"Arch", "Stone", "Ell", "Bar"}) {
            Transform* t = window->gameGo->transform()->Find(std::string("Pieces/") + name);
            pieces.push_back(t ? t->GetComponent<gb17::DragGB17>() : nullptr);
            if (!pieces.back()) return nullptr;
        }
        return game;
    }
    gb17::DragGB17* Piece(int k) const { return pieces[static_cast<size_t>(k)]; }
    Vector2 At(int k) const {
        Vector3 p = Piece(k)->transform()->position();
        return {p.x, p.y};
    }
    // Drags a piece, held at `grip` from its anchor cell, so that its anchor ends at `to`.
    void Move(int k, Vector2 to, Vector2 grip = {}, int button = 0) {
        // The grip is added at both ends of the path, so it cancels out and the anchor travels
        // exactly from its present place to `to`.
        Vector2 from = At(k) + grip;
        Input::InjectMouseMove(from);
        Step();
        Input::InjectMouseButton(button, true);
        Step();
        // One frame passes per sixth of the way, so the drag sees a moving pointer instead of a
        // jump. The bar going from (440, 240) to cell (0, 0) at (860, 740) moves 70 right and
        // about 83 up each time, and i = 6 lands on the target.
        for (int i = 1; i <= 6; ++i) {
            Input::InjectMouseMove(from + (to + grip - from) * (static_cast<float>(i) / 6.f));
            Step();
        }
        Input::InjectMouseButton(button, false);
        Step();
        // Leaves time for a piece to settle after the release before a test reads its position.
        StepSeconds(0.3f);
    }

    // Both members refer to the instance opened last and have to be refreshed by OpenGame after a
    // Close.
    gb17::GameGB17* game = nullptr;
    std::vector<gb17::DragGB17*> pieces;
};

TEST_F(GameGB17Test, TheRegistryRowIsAManagersUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb17BoardId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "gb17.GameGB17");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(GameGB17Test, DropsFollowTheLeftSideRuleAndTheLastPlacementUnlocks) {
    ASSERT_NE(OpenGame(), nullptr);
    for (gb17::DragGB17* piece : pieces) EXPECT_TRUE(piece->HasOrigin());
    gridkit::GridBoard* board = game->board.get();
    struct Case {
        const char* name;
        int piece;
        Vector2 to;
        Vector2 grip;
        std::optional<kit::ColRow> anchor;  // none: back at its start
        // True when this drop itself puts the piece down. A piece sent back to its old cells has
        // an anchor but counts as no placement.
        bool placed;
    };
    // One board carries through all rows, so a row cannot be moved or dropped alone. The arch at
    // (5, 4) would need column 6 of a board whose last column is 5. The arch is taken away by its
    // top left cell because the stone then lies in its opening. The last row leaves everything
    // placed except the stone, which waits at (5, 4).
    const Case cases[] = {
        {"the stone on its cell first", kGb17Stone, Gb17Cell(3, 4), {}, kit::ColRow(3, 4), true},
        // Its five cells are free; its anchor cell, the opening, holds the stone.
        {"the arch over the stone: back to its start", kGb17Arch, Gb17Cell(3, 4), {}, std::nullopt, false},
        {"the stone let go left of the side: back to its start", kGb17Stone, {700, 500}, {}, std::nullopt, false},
        {"the arch on its cells", kGb17Arch, Gb17Cell(3, 4), {}, kit::ColRow(3, 4), true},
        {"the arch with its opening on a wall: back to its cells", kGb17Arch, Gb17Cell(2, 2), {}, kit::ColRow(3, 4), false},
        {"the arch past the right edge: back to its cells", kGb17Arch, Gb17Cell(5, 4), {}, kit::ColRow(3, 4), false},
        {"the arch let go right of the board: back to its cells", kGb17Arch, {1700, 500}, {}, kit::ColRow(3, 4), false},
        {"the stone into the opening", kGb17Stone, Gb17Cell(3, 4), {}, kit::ColRow(3, 4), true},
        {"the arch taken back left of the side", kGb17Arch, {600, 600}, kGb17ArchGrip, std::nullopt, false},
        {"the arch over the stone again: back to its start", kGb17Arch, Gb17Cell(3, 4), {}, std::nullopt, false},
        {"the stone aside", kGb17Stone, Gb17Cell(5, 4), {}, kit::ColRow(5, 4), true},
        {"the ell past the bottom edge: back to its start", kGb17Ell, Gb17Cell(0, 4), {}, std::nullopt, false},
        {"the ell on its cells", kGb17Ell, Gb17Cell(0, 2), {}, kit::ColRow(0, 2), true},
        {"the bar onto the wall at the top right: back to its start", kGb17Bar, Gb17Cell(3, 0), {}, std::nullopt, false},
        {"the bar on its cells", kGb17Bar, Gb17Cell(0, 0), {}, kit::ColRow(0, 0), true},
        {"the arch on its cells again", kGb17Arch, Gb17Cell(3, 4), {}, kit::ColRow(3, 4), true},
    };
    int placements = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Move(c.piece, c.to, c.grip);
        if (c.placed) ++placements;
        EXPECT_EQ(Piece(c.piece)->Anchor(), c.anchor);
        // An anchored piece rests on its anchor cell, for example (3, 4) at (1160, 340); one
        // without an anchor is back at its start point.
        Vector2 expected = c.anchor ? Gb17Cell(c.anchor->col, c.anchor->row) : kGb17Starts[c.piece];
        EXPECT_NEAR((At(c.piece) - expected).Magnitude(), 0.f, 1.f);
        // The count runs over the whole table, so a refused drop that played the sound would show
        // up at once.
        EXPECT_EQ(Sounds("room_latch"), placements) << "the put sound at each placement only";
        EXPECT_EQ(game->Reports(), 0);
    }
    EXPECT_EQ(board->Model().Holder({3, 4}), -1) << "the arch does not cover its opening";
    // The stone moves from (5, 4) into the empty opening, the one placement still lacking, and
    // this drop brings the single report.
    Move(kGb17Stone, Gb17Cell(3, 4));
    EXPECT_EQ(Piece(kGb17Stone)->Anchor(), kit::ColRow(3, 4));
    EXPECT_EQ(game->Reports(), 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    // The status is read after a further wait, whereas the report is already there when the drop
    // has settled.
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gb17BoardId), 1);
}

TEST_F(GameGB17Test, ThePieceUnderTheArchKeepsItsCellWhenTheArchGoes) {
    ASSERT_NE(OpenGame(), nullptr);
    Move(kGb17Arch, Gb17Cell(3, 4));
    Move(kGb17Stone, Gb17Cell(3, 4));
    ASSERT_EQ(Piece(kGb17Stone)->Anchor(), kit::ColRow(3, 4));
    // The grip puts the press on the arch's top left cell, away from the stone at its anchor.
    Move(kGb17Arch, {600, 600}, kGb17ArchGrip);
    EXPECT_EQ(Piece(kGb17Arch)->Anchor(), std::nullopt);
    EXPECT_EQ(game->board->PieceAt({3, 4}), Piece(kGb17Stone));
    // Cell (3, 3) was the arch's middle, right above the opening, and must be free again.
    EXPECT_EQ(game->board->PieceAt({3, 3}), nullptr);
}

TEST_F(GameGB17Test, OtherButtonsAndStoryModeMoveNothing) {
    ASSERT_NE(OpenGame(), nullptr);
    // The same drag that places the bar in the drop table, but with button 1.
    Move(kGb17Bar, Gb17Cell(0, 0), {}, 1);
    EXPECT_EQ(Piece(kGb17Bar)->Anchor(), std::nullopt);
    VellicorGameManager::SetStory();
    Move(kGb17Bar, Gb17Cell(0, 0));
    VellicorGameManager::SetPlay();
    EXPECT_EQ(Piece(kGb17Bar)->Anchor(), std::nullopt);
    EXPECT_NEAR((At(kGb17Bar) - kGb17Starts[kGb17Bar]).Magnitude(), 0.f, 1.f);
}

TEST_F(GameGB17Test, ClosedBeforeTheStartsAreTakenOrMidDrag) {
    // Before the pieces' timed calls take their starts.
    ASSERT_NE(Open(gb17BoardId, false), nullptr);
    Step();
    Close();
    // Gives calls still pending from the closed window time to come due, so trouble from them
    // would surface here.
    StepSeconds(1);
    EXPECT_FALSE(Shown());

    // Mid-drag.
    ASSERT_NE(OpenGame(), nullptr);
    EXPECT_EQ(Piece(kGb17Bar)->Anchor(), std::nullopt) << "a fresh instance starts from the template";
    // The button stays down while the window closes, so its release reaches the input after the
    // dragged piece's window has gone.
    DragMouse(At(kGb17Bar), Gb17Cell(0, 0), /*hold=*/true);
    Close();
    Input::InjectMouseButton(0, false);
    StepSeconds(1);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace kesh::test
