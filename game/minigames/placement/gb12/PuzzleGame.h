#pragma once
// PuzzleGame: the covering puzzle. Pieces wait in a tray at the left; the board is walled except
// along rows and columns 3, 7 and 11; the game reports with Unlock once the pieces cover the path
// of 30 cells.

#include "game/minigames/placement/TrayGame.h"

namespace kesh::gb12 {

class PuzzleGame : public gridkit::TrayGame {
    KESH_OBJECT(PuzzleGame, gridkit::TrayGame)
public:
    void InitGame() override;
    bool IsClear() override;
};

}  // namespace kesh::gb12
