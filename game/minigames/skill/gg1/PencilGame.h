#pragma once
// PencilGame: a row of pencils clicked in the order of its list. Each opening numbers the pencils
// by their place in the list; the last right press reports with Unlock.

#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gg1/Gg1Rules.h"

namespace kesh::gg1 {

class Pencil;

class PencilGame : public BaseMiniGame {
    KESH_OBJECT(PencilGame, BaseMiniGame)
public:
    // The pencils in the order they are to be pressed.
    std::vector<Ptr<Pencil>> pencils;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsSolved(); }

    void Pressed(int index);
    void ResetGame() { rules_.Reset(); }
    const Gg1Rules& Rules() const { return rules_; }

private:
    Gg1Rules rules_;
};

}  // namespace kesh::gg1
