#pragma once
// SlotGame: pieces dragged freely over a picture and let go near the slots they may fill. A piece
// let go near the first of its slots that lies in reach fills it (and goes from view) when the
// rules take it there, else it jumps back; the put sound plays on every drop. A filled slot shows
// its background. Once every slot is filled the game reports with Unlock.

#include <string>
#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gb21/Gb21Rules.h"
#include "game/minigames/placement/gb21/SlotPiece.h"

namespace kesh::gb21 {

class SlotGame : public BaseMiniGame {
    KESH_OBJECT(SlotGame, BaseMiniGame)
public:
    // The slots' points, by id, and the backgrounds shown while each is filled (may be absent).
    std::vector<Ptr<Transform>> slots;
    std::vector<Ptr<GameObject>> backgrounds;
    std::vector<Ptr<SlotPiece>> pieces;
    // How near a slot (in this object's units, on each axis) a piece must be let go.
    float range = Gb21Rules::defaultRange;
    std::string putAudioId;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsClear(); }

    const Gb21Rules& Rules() const { return rules_; }
    bool Solved() const { return solved_; }

private:
    Gb21Point Local(const Transform& t) const;
    void OnDropped(mgview::FreeDragPiece* dropped);
    void ShowBackgrounds();

    Gb21Rules rules_;
    bool solved_ = false;
};

}  // namespace kesh::gb21
