#pragma once
// InsectGame: the insects in the holes on the screen. A click on an insect flips it and its
// neighbours and the caterpillar follows; a click on the caterpillar pulls it out of its hole. While
// the caterpillar moves, `cover` is shown and clicks are ignored; once it grows to 5 it wriggles and
// the game reports with Unlock. Clicks count only while the game is controllable, with the left
// button or the first finger.

#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gg9/Gg9Pieces.h"
#include "game/minigames/skill/gg9/Gg9Rules.h"

namespace kesh::gg9 {

class InsectGame : public BaseMiniGame {
    KESH_OBJECT(InsectGame, BaseMiniGame)
public:
    // Hole i + 1 at index i.
    std::vector<Ptr<Insect>> inserts;
    Ptr<Caterpillar> caterpillar;
    Ptr<GameObject> cover;
    // Where the caterpillar starts (0: beside the board).
    int startHole = 5;
    float winSeconds = 0.6f;

    void InitGame() override;
    void OnStart() override;
    bool IsUnlock() override { return rules_.Won(); }

    void OnInsectClicked(Insect* insect);
    void OnCaterpillarClicked();

    const Gg9Rules& Rules() const { return rules_; }
    bool Busy() const { return busy_; }
    bool Solved() const { return solved_; }

private:
    bool Accepts() const;
    void Apply(const std::vector<Gg9Growth>& moves);
    void Refresh();
    void SetCover(bool on);
    void Win();

    Gg9Rules rules_;
    bool busy_ = false;
    bool solved_ = false;
};

}  // namespace kesh::gg9
