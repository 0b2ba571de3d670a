#pragma once
// PuzzleGame: the jigsaw. Loose pieces lie tilted; a press straightens a piece, a drop whose
// footprint stays on the board snaps its anchor onto the cell under it, and a drop that reaches
// past the board (or a tap on a loose piece) tilts it again, 20 to 29 degrees either way from a
// seeded source. A piece dropped on a cell that another holds takes the cell, and the other lies
// loose and tilted where it is. Exactly eight cells holding the piece of their number solve the
// game, which reports with Unlock.

#include <string>
#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/kit/SeededRandom.h"
#include "game/minigames/placement/gb8/Gb8Rules.h"
#include "game/minigames/placement/gb8/PuzzlePiece.h"
#include "game/minigames/views/GridView.h"

namespace kesh::gb8 {

class PuzzleGame : public BaseMiniGame {
    KESH_OBJECT(PuzzleGame, BaseMiniGame)
public:
    // The board's cells, seven columns (no gaps); this object's GridView when none.
    Ptr<mgview::GridView> grid;
    // The number each cell wants, row by row from the top left, seven to a row; 0 for none.
    std::vector<int> areaIndex;
    std::vector<Ptr<PuzzlePiece>> pieces;
    int seed = 8;
    float straightenSeconds = 0.1f;
    float tiltSeconds = 0.13f;
    // Played when a piece lands on another cell than the last landing that sounded.
    std::string moveAudioId;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsSolved(); }

    const Gb8Rules& Rules() const { return rules_; }
    bool Solved() const { return solved_; }

private:
    mgview::GridView* Grid() const;
    int IndexOf(const PuzzlePiece* piece) const;
    void Tilt(PuzzlePiece& piece);
    void OnPressed(PuzzlePiece* piece);
    void OnTapped(PuzzlePiece* piece);
    void OnDropped(PuzzlePiece* piece);

    Gb8Rules rules_;
    kit::SeededRandom random_;
    int lastSounded_ = -1;
    bool solved_ = false;
};

}  // namespace kesh::gb8
