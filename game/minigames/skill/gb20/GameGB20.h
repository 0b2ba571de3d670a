#pragma once
// GameGB20: the key tune lock. Its keys hand their numbers in; whenever the last four pressed are
// the tune, the game reports with Unlock (again if the tune is played again). Each opening starts
// with an empty window.

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gb20/Gb20Rules.h"

namespace kesh::gb20 {

class GameGB20 : public BaseMiniGame {
    KESH_OBJECT(GameGB20, BaseMiniGame)
public:
    void InitGame() override { rules_ = Gb20Rules(); }
    bool IsUnlock() override { return rules_.IsClear(); }

    // A key pressed: its number joins the window; the tune unlocks.
    void AddValue(int id);

    const Gb20Rules& Rules() const { return rules_; }

private:
    Gb20Rules rules_;
};

}  // namespace kesh::gb20
