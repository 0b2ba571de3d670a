#pragma once
// GameGG16: shapes on a grid. Pieces wait in a column tray at the left; the board has two walls of
// its own at its left edge. After each placement every piece (`dragRects`) within 32 units of its
// key point on each axis solves it, and the game applies the statuses of its SetStatusForm itself
// (no Unlock, no story mode of its own), again at every such placement.

#include <vector>

#include "game/minigames/placement/TrayGame.h"
#include "game/world/machines/SetStatusForm.h"

namespace kesh::gg16 {

class GameGG16 : public gridkit::TrayGame {
    KESH_OBJECT(GameGG16, gridkit::TrayGame)
public:
    std::vector<Ptr<Transform>> dragRects;
    // Index-matched to `dragRects`.
    std::vector<Ptr<Transform>> keyPoints;

    void InitGame() override;
    bool IsClear() override;
    void Report() override;
};

}  // namespace kesh::gg16
