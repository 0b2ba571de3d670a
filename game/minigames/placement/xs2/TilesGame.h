#pragma once
// TilesGame: four numbered tiles dragged between a tray and a board of four slots. When the board
// holds 1 to 4 in order the game applies the statuses of its SetStatusForm itself (no Unlock, no
// story mode of its own) and flashes; a full board out of order flashes the other colour.

#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/placement/xs2/Xs2Rules.h"
#include "game/minigames/views/PieceDrag.h"
#include "game/minigames/views/ResultFlash.h"
#include "game/minigames/views/SlotView.h"
#include "game/world/machines/SetStatusForm.h"

namespace kesh::xs2 {

class TilesGame : public BaseObject {
    KESH_OBJECT(TilesGame, BaseObject)
public:
    // The tray's order comes from the seed.
    int seed = 61;
    // Tiles 1 to 4.
    std::vector<Ptr<mgview::PieceDrag>> tiles;
    // The tray's four places, then the board's four, from left to right.
    std::vector<Ptr<mgview::SlotView>> places;
    Ptr<mgview::ResultFlash> flash;
    // The statuses of the solve; the SetStatusForm of this object when none.
    Ptr<SetStatusForm> statusForm;

    void OnAwake() override;

    const Xs2Rules& Rules() const { return rules_; }
    bool Solved() const { return solved_; }

private:
    bool Busy() const;
    void OnTileDropped(mgview::PieceDrag* tile, mgview::SlotView* slot);
    int IndexOf(const mgview::PieceDrag* tile) const;
    int IndexOf(const mgview::SlotView* slot) const;

    Xs2Rules rules_;
    bool solved_ = false;
};

}  // namespace kesh::xs2
