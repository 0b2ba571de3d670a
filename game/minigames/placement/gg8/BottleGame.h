#pragma once
// BottleGame: bottles on a grid of places; a bottle dropped on another place swaps with the bottle
// there, both springing to their new places. Once every bottle stands on its own place (bottle p
// on place p, row by row from the top left) the game reports with Unlock and takes no more drags.

#include <string>
#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gg8/Bottle.h"
#include "game/minigames/placement/gg8/Gg8Rules.h"
#include "game/minigames/views/GridView.h"

namespace kesh::gg8 {

class BottleGame : public BaseMiniGame {
    KESH_OBJECT(BottleGame, BaseMiniGame)
public:
    // The places' cells (no gaps: a drop anywhere on the grid lands on a place); this object's
    // GridView when none.
    Ptr<mgview::GridView> grid;
    // The places, row by row from the top left; a bottle stands at local zero of its place.
    std::vector<Ptr<Transform>> places;
    // Bottle 0, 1, ...: bottle p belongs on place p.
    std::vector<Ptr<Bottle>> bottles;
    // The bottle that starts on each place.
    std::vector<int> order;
    float springStrength = 15;
    std::string switchAudioId;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsSorted(); }

    const Gg8Rules& Rules() const { return rules_; }
    bool Solved() const { return solved_; }

private:
    mgview::GridView* Grid() const;
    void OnDropped(Bottle* bottle);
    void SpringTo(Bottle& bottle, int place);
    int IndexOf(const Bottle* bottle) const;

    Gg8Rules rules_;
    bool solved_ = false;
};

}  // namespace kesh::gg8
