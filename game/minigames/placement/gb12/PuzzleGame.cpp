/*
 * Walls the board after the tray's own set-up and judges it by the path; without a board it is
 * never clear.
 */
#include "game/minigames/placement/gb12/PuzzleGame.h"

#include "game/minigames/placement/gb12/Gb12Rules.h"

namespace kesh::gb12 {

void PuzzleGame::InitGame() {
    TrayGame::InitGame();
    if (board) board->AddWalls(Walls(board->hCount, board->vCount));
}

bool PuzzleGame::IsClear() { return board && IslandByPos(board->Model()); }

}  // namespace kesh::gb12

KESH_TYPE(kesh::gb12::PuzzleGame) {}
