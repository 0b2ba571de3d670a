#pragma once
// SnapGame: pieces dragged freely over a picture; a piece let go near a target snaps onto the
// first one in reach (any target, even one holding a piece), and the put sound plays on every
// drop. When each piece stands near its own target the game reports with Unlock and takes no
// more drags. Reach and tolerance are design units, scaled by the root canvas's scale factor.

#include <string>
#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gb30/Gb30Rules.h"
#include "game/minigames/placement/gb30/SnapPiece.h"

namespace kesh::gb30 {

class SnapGame : public BaseMiniGame {
    KESH_OBJECT(SnapGame, BaseMiniGame)
public:
    // Piece i belongs on target i.
    std::vector<Ptr<SnapPiece>> pieces;
    std::vector<Ptr<Transform>> targets;
    float reach = Gb30Rules::defaultReach;
    float tolerance = Gb30Rules::defaultTolerance;
    std::string putAudioId;

    void InitGame() override;
    bool IsUnlock() override { return solved_; }

    bool Solved() const { return solved_; }
    // The root canvas's scale factor, taken when the game starts.
    float Scale() const { return scale_; }

private:
    void OnDropped(mgview::FreeDragPiece* piece);
    std::vector<Gb30Point> Targets() const;

    float scale_ = 1;
    bool solved_ = false;
};

}  // namespace kesh::gb30
