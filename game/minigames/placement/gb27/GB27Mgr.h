#pragma once
// GB27Mgr: pieces onto their targets. Pieces wait two side by side in a tray below the board (one
// turn button for each); a piece let go below `centerPos` goes back into the tray. After each
// placement every target within 50 screen units (times the root canvas's scale factor) of its key
// point on each axis solves it, and the game reports with Unlock.

#include <vector>

#include "game/minigames/placement/TrayGame.h"

namespace kesh::gb27 {

class GB27Mgr : public gridkit::TrayGame {
    KESH_OBJECT(GB27Mgr, gridkit::TrayGame)
public:
    std::vector<Ptr<Transform>> targets;
    // Index-matched to `targets`.
    std::vector<Ptr<Transform>> keyPoints;

    GB27Mgr() { trayBelow = true; }

    bool IsClear() override;
    // The root canvas's scale factor (1 off a canvas).
    float R0() const;
};

}  // namespace kesh::gb27
