/*
 * Joins the pieces' input events to the board rules and shows the outcome by moving and turning
 * pieces. InitGame gives the rules one shape per entry of `pieces`, so an index means the same
 * piece on both sides. Each drop is settled in the rules first, and the transforms follow.
 */
#include "game/minigames/placement/gb8/PuzzleGame.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::gb8 {

mgview::GridView* PuzzleGame::Grid() const { return grid ? grid.get() : GetComponent<mgview::GridView>(); }

void PuzzleGame::InitGame() {
    std::vector<Gb8Piece> shapes;
    for (const auto& piece : pieces) {
        // An empty entry still gets a shape, numbered 0, to keep the indices in step.
        Gb8Piece shape{piece ? piece->number : 0, {}};
        // Rounded because a cast alone would cut 0.99 to 0.
        if (piece)
            for (Vector2 f : piece->footprint)
                shape.footprint.push_back({static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(f.y))});
        shapes.push_back(std::move(shape));
    }
    rules_ = Gb8Rules(areaIndex, std::move(shapes));
    // Seeded before the loop below draws its tilts, so a given seed repeats the same sequence.
    random_.Seed(static_cast<uint32_t>(seed));
    mgview::GridView* view = Grid();
    if (!view || view->cols != Gb8Rules::Cols || view->rows != rules_.Rows())
        Debug::LogError("PuzzleGame: the grid must be seven columns wide and as high as areaIndex");
    for (const auto& piece : pieces) {
        if (!piece) continue;
        piece->busy = Delegate<bool()>(this, "busy", [this] { return solved_; });
        piece->onPressed.Add(Delegate<void(PuzzlePiece*)>(this, &PuzzleGame::OnPressed));
        piece->onTapped.Add(Delegate<void(PuzzlePiece*)>(this, &PuzzleGame::OnTapped));
        piece->onDropped.Add(Delegate<void(PuzzlePiece*)>(this, &PuzzleGame::OnDropped));
        piece->TurnTo(Gb8Rules::Tilt(random_), 0);
    }
}

int PuzzleGame::IndexOf(const PuzzlePiece* piece) const {
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].get() == piece) return static_cast<int>(i);
    return -1;
}

void PuzzleGame::Tilt(PuzzlePiece& piece) { piece.TurnTo(Gb8Rules::Tilt(random_), tiltSeconds); }

void PuzzleGame::OnPressed(PuzzlePiece* piece) { piece->TurnTo(0, straightenSeconds); }

void PuzzleGame::OnTapped(PuzzlePiece* piece) {
    // The press has already straightened the piece, so a loose one must be tilted again, while one
    // on a cell stays upright.
    if (!rules_.CellOf(IndexOf(piece))) Tilt(*piece);
}

void PuzzleGame::OnDropped(PuzzlePiece* piece) {
    int index = IndexOf(piece);
    mgview::GridView* view = Grid();
    if (index < 0 || !view || solved_) return;
    Vector3 anchorAt = piece->AnchorPosition();
    Vector3 screen = piece->ExchangeToScreenPosition(anchorAt);
    std::optional<kit::ColRow> cell = view->ColRowAt({screen.x, screen.y});
    Gb8Landing landing = rules_.Drop(index, cell);
    // Drop places a piece only when given a cell, so `cell` holds a value past this return.
    if (!landing.placed) {
        Tilt(*piece);
        return;
    }
    // The anchor onto the cell's centre.
    Vector3 centre = view->PositionOf(*cell);
    // Shifts the whole piece by the gap between anchor and centre: with the anchor at x 290, the
    // centre at 300 and the piece at 250, it moves to 260. The zero keeps its depth.
    Vector3 at = piece->transform()->position() + Vector3(centre.x - anchorAt.x, centre.y - anchorAt.y, 0);
    piece->transform()->SetPosition(at);
    // The rules have already made this piece loose; it is only turned, not moved.
    if (landing.displaced >= 0)
        if (PuzzlePiece* loose = pieces[static_cast<size_t>(landing.displaced)].get()) Tilt(*loose);
    int landed = cell->row * Gb8Rules::Cols + cell->col;
    // The last cell is shared by all pieces and survives a missed drop, so picking a piece up,
    // missing and returning it to that cell makes no sound.
    if (landed != lastSounded_) {
        lastSounded_ = landed;
        if (!moveAudioId.empty())
            if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(moveAudioId);
    }
    if (rules_.IsSolved()) {
        // From here `busy` answers true, which stops the pieces taking new presses.
        solved_ = true;
        Debug::Log("win");
        CheckUnlock();
    }
}

}  // namespace kesh::gb8

KESH_TYPE(kesh::gb8::PuzzleGame) {
    KESH_FIELDS(kesh::gb8::PuzzleGame, grid, areaIndex, pieces, seed, straightenSeconds, tiltSeconds, moveAudioId);
}
