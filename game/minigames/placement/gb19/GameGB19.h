#pragma once
// GameGB19: the feather, scissors and swab story. It holds the story's flags for its tools (each
// opening starts them afresh) and reports with Unlock when the feather frees the butterfly.

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gb19/Gb19Rules.h"

namespace kesh::gb19 {

class GameGB19 : public BaseMiniGame {
    KESH_OBJECT(GameGB19, BaseMiniGame)
public:
    void InitGame() override { rules_ = Gb19Rules(); }
    bool IsUnlock() override { return rules_.Solved(); }
    void OnClearGame() { Unlock(); }

    Gb19Rules& Rules() { return rules_; }

private:
    Gb19Rules rules_;
};

}  // namespace kesh::gb19
