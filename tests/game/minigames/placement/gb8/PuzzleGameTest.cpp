#include "game/minigames/placement/gb8/PuzzleGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb8Id = "C1_GB8_Jigsaw";

// The bundled template: piece n (1-8) lies loose at kGb8Loose[n - 1] and belongs with its left
// cell on kGb8Home[n - 1] (column, row), kGb8Width[n - 1] cells wide.
const Vector2 kGb8Loose[] = {{1290, 410}, {850, 280}, {850, 410}, {1290, 280}, {630, 280}, {630, 410}, {1070, 280}, {1070, 410}};
constexpr int kGb8Home[][2] = {{0, 0}, {2, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}, {3, 1}, {5, 1}};
constexpr int kGb8Width[] = {2, 2, 1, 2, 1, 2, 2, 2};

Vector2 Gb8CellAt(int col, int row) { return {660.f + 100.f * static_cast<float>(col), 720.f - 100.f * static_cast<float>(row)}; }
// Where the centre of piece n goes for its left cell to lie on (col, row).
Vector2 Gb8CentreOn(int n, int col, int row) { return Gb8CellAt(col, row) + Vector2(50.f * static_cast<float>(kGb8Width[n - 1] - 1), 0); }
Vector2 Gb8Home(int n) { return Gb8CentreOn(n, kGb8Home[n - 1][0], kGb8Home[n - 1][1]); }

class PuzzleGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb8Id);
    }
    gb8::PuzzleGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb8::PuzzleGame>() : nullptr;
    }
    static gb8::PuzzlePiece* Piece(gb8::PuzzleGame* game, int n) { return game->pieces[static_cast<size_t>(n - 1)].get(); }
    void Drag(Vector2 from, Vector2 to) {
        DragMouse(from, to);
        StepSeconds(0.3f);
    }
    static void ExpectTilted(gb8::PuzzlePiece* piece) {
        float size = piece->Angle() < 0 ? -piece->Angle() : piece->Angle();
        EXPECT_GE(size, 20.f) << piece->Angle();
        EXPECT_LE(size, 29.f) << piece->Angle();
        EXPECT_FALSE(piece->IsTurning());
    }
};

TEST_F(PuzzleGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb8Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb8");
    EXPECT_EQ(row->rootType, "gb8.PuzzleGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(PuzzleGameTest, LoosePiecesTiltAPressStraightensAndATapTiltsAgain) {
    gb8::PuzzleGame* game = Game(OpenSettled(kGb8Id));
    ASSERT_NE(game, nullptr) << log.Joined();
    for (int n = 1; n <= 8; ++n) ExpectTilted(Piece(game, n));

    gb8::PuzzlePiece* three = Piece(game, 3);
    float before = three->Angle();
    Input::InjectMouseMove(kGb8Loose[2]);
    Step();
    Input::InjectMouseButton(0, true);
    StepSeconds(0.05f);
    // Halfway through the straightening turn, from the angle it had (not its mirror).
    EXPECT_GT(three->Angle() * before, 0.f);
    EXPECT_LT(three->Angle() < 0 ? -three->Angle() : three->Angle(), (before < 0 ? -before : before) * 0.7f);
    StepSeconds(0.1f);
    EXPECT_EQ(three->Angle(), 0.f);
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_TRUE(three->IsTurning());
    StepSeconds(0.2f);
    ExpectTilted(three);

    // The right button and story mode leave it as it is.
    float now = three->Angle();
    Click(kGb8Loose[2].x, kGb8Loose[2].y, 1);
    VellicorGameManager::SetStory();
    Click(kGb8Loose[2].x, kGb8Loose[2].y);
    DragMouse(kGb8Loose[2], Gb8Home(3));
    VellicorGameManager::SetPlay();
    StepSeconds(0.3f);
    EXPECT_EQ(three->Angle(), now);
    EXPECT_EQ(game->Rules().CellOf(2), std::nullopt);
}

TEST_F(PuzzleGameTest, OneOwnerACellAndEightRightPiecesUnlock) {
    gb8::PuzzleGame* game = Game(OpenSettled(kGb8Id));
    ASSERT_NE(game, nullptr);

    // Piece 4 with its left cell on the last column reaches past the board: loose and tilted.
    Drag(kGb8Loose[3], Gb8CentreOn(4, 6, 0));
    EXPECT_EQ(game->Rules().CellOf(3), std::nullopt);
    ExpectTilted(Piece(game, 4));
    EXPECT_EQ(Sounds("demo_pop"), 0);

    // Piece 1 home, then piece 5 on its cell: 5 owns it, 1 lies loose and tilted where it was.
    Drag(kGb8Loose[0], Gb8Home(1));
    EXPECT_EQ(game->Rules().MatchCount(), 1);
    EXPECT_EQ(Piece(game, 1)->Angle(), 0.f);
    EXPECT_EQ(Sounds("demo_pop"), 1);
    Drag(kGb8Loose[4], Gb8CellAt(0, 0));
    EXPECT_EQ(game->Rules().OwnerOf({0, 0}), 4);
    EXPECT_EQ(game->Rules().CellOf(0), std::nullopt);
    EXPECT_EQ(game->Rules().MatchCount(), 0);
    ExpectTilted(Piece(game, 1));
    EXPECT_EQ(Sounds("demo_pop"), 1) << "the same cell as the last landing";
    // Piece 1, picked by its right half, dropped off the board: piece 5 keeps the cell.
    Drag(Gb8CellAt(1, 0), {1400, 150});
    EXPECT_EQ(game->Rules().OwnerOf({0, 0}), 4);

    // Every piece home (5 first, off piece 1's cell; 1 from where it lies now).
    Drag(Gb8CellAt(0, 0), Gb8Home(5));
    Drag(Vector2(1400, 150), Gb8Home(1) + Vector2(50, 0));
    for (int n : {2, 3, 4, 6, 7}) {
        Vector2 from = n == 4 ? Gb8CentreOn(4, 6, 0) : kGb8Loose[n - 1];
        Drag(from, Gb8Home(n));
        EXPECT_EQ(game->Rules().CellOf(n - 1).has_value(), true) << n;
    }
    EXPECT_EQ(game->Rules().MatchCount(), 7);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Drag(kGb8Loose[7], Gb8Home(8));
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(kGb8Id), 1);
    EXPECT_EQ(log.Count(LogType::Log, "win"), 1);
}

TEST_F(PuzzleGameTest, ClosedMidDragAndMidTurn) {
    ASSERT_NE(Game(OpenSettled(kGb8Id)), nullptr);
    DragMouse(kGb8Loose[0], Gb8Home(1), /*hold=*/true);
    ASSERT_TRUE(KeshDragInput::currentDrag());
    Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    Input::InjectMouseButton(0, false);
    Step();

    // Mid-turn: a tap starts the tilt, the close comes before it ends.
    gb8::PuzzleGame* game = Game(OpenSettled(kGb8Id));
    ASSERT_NE(game, nullptr);
    Click(kGb8Loose[2].x, kGb8Loose[2].y);
    EXPECT_TRUE(Piece(game, 3)->IsTurning());
    Close();
    StepSeconds(0.5f);

    game = Game(OpenSettled(kGb8Id));
    ASSERT_NE(game, nullptr);
    Drag(kGb8Loose[0], Gb8Home(1));
    EXPECT_EQ(game->Rules().MatchCount(), 1);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
