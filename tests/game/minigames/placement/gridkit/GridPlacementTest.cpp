#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "game/minigames/placement/GridBoard.h"
#include "game/minigames/placement/GridPiece.h"
#include "tests/game/minigames/views/ViewsFixture.h"

namespace kesh::test {
namespace {

using gridkit::GridBoard;
using gridkit::GridPiece;
using kit::ColRow;
using kit::DropResult;

const char* GridkitResultName(DropResult r) {
    switch (r) {
        case DropResult::Placed: return "placed";
        case DropResult::OffBoard: return "off board";
        case DropResult::Blocked: return "blocked";
    }
    return "?";
}

// A 3 x 3 board of 100-pixel cells whose top left corner is at canvas (-300, 200), and pieces
// waiting beside it; every judged drop is logged as "piece:result".
class GridPlacementTest : public ViewsTest {
protected:
    GridBoard* Board(std::vector<int> types, bool lock = false) {
        RectTransform* rect = Box("Board", {-300, 200}, {300, 300}, nullptr, /*image=*/false);
        rect->pivot = {0, 1};
        rect->SetAsFirstSibling();  // under the pieces
        auto* board = rect->gameObject()->AddComponent<GridBoard>();
        board->typeList = std::move(types);
        board->useDirLock = lock;
        board->onDropped.Add(Delegate<void(GridPiece*, DropResult)>(this, "log", [this](GridPiece* p, DropResult r) {
            drops.push_back(p->gameObject()->name + ":" + GridkitResultName(r));
        }));
        return board;
    }
    GridPiece* Piece(const char* name, GridBoard* board, Vector2 at, std::vector<Vector2> footprint = {{0, 0}}) {
        RectTransform* rect = Box(name, at, {80, 80});
        auto* piece = rect->gameObject()->AddComponent<GridPiece>();
        piece->board = Ptr<GridBoard>(board);
        piece->posList = std::move(footprint);
        piece->renderCanvas = Ptr<Canvas>(canvas);
        piece->canvasRect = Ptr<RectTransform>(static_cast<RectTransform*>(canvas->transform()));
        return piece;
    }
    static Vector2 Screen(Vector3 world) { return {world.x, world.y}; }
    static Vector2 At(GridPiece* p) { return ScreenOf(p->transform()); }
    // Drags the piece by its pivot onto the centre of `cell` (which may be off the board); the
    // piece keeps its offset to the finger from the press.
    void DragTo(GridPiece* piece, GridBoard* board, ColRow cell) { MouseDrag(At(piece), Screen(board->PositionOf(cell))); }

    std::vector<std::string> drops;
};

TEST_F(GridPlacementTest, DropsAreJudgedOnEveryFootprintCell) {
    // A wall at (2, 2).
    GridBoard* board = Board({0, 0, 0, 0, 0, 0, 0, 0, 1});
    GridPiece* domino = Piece("Domino", board, {300, 0}, {{0, 0}, {1, 0}});
    GridPiece* single = Piece("Single", board, {300, -200});
    Step();
    const Vector2 dominoTray = At(domino), singleTray = At(single);

    struct Case {
        const char* name;
        GridPiece* piece;
        ColRow target;
        DropResult result;
        std::optional<ColRow> anchor;  // where it stands after the drop; none: back in the tray
    };
    const Case cases[] = {
        {"one column past the right edge", domino, {2, 0}, DropResult::OffBoard, std::nullopt},
        {"only its second cell on the wall", domino, {1, 2}, DropResult::Blocked, std::nullopt},
        {"the anchor off the board", domino, {-1, 1}, DropResult::OffBoard, std::nullopt},
        {"on free cells", domino, {0, 0}, DropResult::Placed, ColRow{0, 0}},
        {"one cell aside, over its own cell", domino, {1, 0}, DropResult::Placed, ColRow{1, 0}},
        {"past the edge from the board: back to its cells", domino, {2, 0}, DropResult::OffBoard, ColRow{1, 0}},
        {"onto the other piece's cell", single, {2, 0}, DropResult::Blocked, std::nullopt},
        {"onto the wall", single, {2, 2}, DropResult::Blocked, std::nullopt},
        {"onto the cell the domino freed", single, {0, 0}, DropResult::Placed, ColRow{0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drops.clear();
        DragTo(c.piece, board, c.target);
        EXPECT_EQ(drops, (std::vector<std::string>{c.piece->gameObject()->name + ":" + GridkitResultName(c.result)}));
        EXPECT_EQ(c.piece->Anchor(), c.anchor);
        Vector2 expected = c.anchor ? Screen(board->PositionOf(*c.anchor)) : (c.piece == domino ? dominoTray : singleTray);
        EXPECT_EQ(At(c.piece), expected);
    }
    // The board's cells know their pieces, and nothing else is held.
    EXPECT_EQ(board->PieceAt({1, 0}), domino);
    EXPECT_EQ(board->PieceAt({2, 0}), domino);
    EXPECT_EQ(board->PieceAt({0, 0}), single);
    EXPECT_EQ(board->PieceAt({1, 1}), nullptr);
}

TEST_F(GridPlacementTest, TypeListFillsRowByRow) {
    GridBoard* board = Board({0, 1, 0, 0});
    board->hCount = board->vCount = 2;
    board->Rebuild();
    GridPiece* piece = Piece("Piece", board, {300, 0});
    Step();
    DragTo(piece, board, {1, 0});
    DragTo(piece, board, {0, 1});
    EXPECT_EQ(drops, (std::vector<std::string>{"Piece:blocked", "Piece:placed"}));
}

TEST_F(GridPlacementTest, DirectionLockHoldsBlockedSides) {
    // A wall right above (1, 1); the piece stands on (1, 1), all its other sides free.
    struct Case {
        const char* name;
        bool lock;
        Vector2 move;
        bool movesX, movesY;
    };
    const Case cases[] = {
        {"up, towards the wall", true, {0, 150}, false, false},
        {"up and right: only across", true, {60, 150}, true, false},
        {"down", true, {0, -150}, false, true},
        {"left", true, {-150, 0}, true, false},
        {"no lock: up", false, {0, 150}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridBoard* board = Board({0, 1, 0, 0, 0, 0, 0, 0, 0}, c.lock);
        GridPiece* piece = Piece("Piece", board, {300, 0});
        Step();
        DragTo(piece, board, {1, 1});
        ASSERT_EQ(piece->Anchor(), ColRow(1, 1));
        Vector2 start = At(piece);
        MouseDrag(start, start + c.move, 0, /*hold=*/true);
        Vector2 moved = At(piece) - start;
        EXPECT_EQ(moved.x != 0, c.movesX) << moved.x;
        EXPECT_EQ(moved.y != 0, c.movesY) << moved.y;
        if (c.lock) {
            EXPECT_LE(At(piece).y, start.y);  // never above its anchor under the wall
        }
        Release();
        EXPECT_FALSE(KeshDragInput::currentDrag());
        DestroyImmediate(piece->gameObject());
        DestroyImmediate(board->gameObject());
    }
}

TEST_F(GridPlacementTest, GatesAndLostLinks) {
    GridBoard* board = Board({});
    GridPiece* piece = Piece("Piece", board, {300, 0});
    Step();
    const Vector2 tray = At(piece);

    // The right button and a busy game move nothing.
    MouseDrag(tray, Screen(board->PositionOf({0, 0})), 1);
    bool busy = true;
    piece->busy = Delegate<bool()>(this, "busy", [&] { return busy; });
    DragTo(piece, board, {0, 0});
    EXPECT_EQ(At(piece), tray);
    busy = false;

    // Turned off mid-drag: back at once, nothing judged.
    MouseDrag(tray, Screen(board->PositionOf({0, 0})), 0, /*hold=*/true);
    piece->gameObject()->SetActive(false);
    EXPECT_EQ(At(piece), tray);
    Release();
    piece->gameObject()->SetActive(true);
    EXPECT_TRUE(drops.empty());

    // A destroyed piece frees its cells.
    DragTo(piece, board, {0, 0});
    Destroy(piece->gameObject());
    Step();
    GridPiece* next = Piece("Next", board, {300, 0});
    Step();
    DragTo(next, board, {0, 0});
    EXPECT_EQ(drops, (std::vector<std::string>{"Piece:placed", "Next:placed"}));
    EXPECT_EQ(board->PieceAt({0, 0}), next);

    // The board destroyed mid-drag: the piece goes back to where it was picked up.
    Vector2 placed = At(next);
    MouseDrag(placed, placed + Vector2{100, -100}, 0, /*hold=*/true);
    Destroy(board->gameObject());
    Step();
    Release();
    EXPECT_EQ(At(next), placed);
    MouseDrag(placed, placed + Vector2{100, -100});
    EXPECT_EQ(At(next), placed);
}

}  // namespace
}  // namespace kesh::test
