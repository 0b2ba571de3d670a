#pragma once
// LightsGame: the 3 x 3 lights on the screen. A left click (or a tap of the first finger) on a
// cell presses it; once every light is on, the board flashes and the game reports with Unlock.
// Input is ignored while the game is not controllable, for other buttons and other fingers, and
// from the winning press on.

#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/xs1/Xs1Rules.h"
#include "game/minigames/views/GridView.h"
#include "game/minigames/views/ResultFlash.h"

namespace kesh::xs1 {

class LightsGame : public BaseMiniGame, public IPointerClickHandler {
    KESH_OBJECT(LightsGame, BaseMiniGame)
public:
    // The scramble: `presses` distinct cells chosen by `seed` (the solving script presses them).
    int seed = 61;
    int presses = 4;
    // Where the cells are; the GridView of this object when none.
    Ptr<mgview::GridView> grid;
    // The nine lights, row by row from the top left.
    std::vector<Ptr<Image>> lights;
    Ptr<Sprite> litSprite;
    Ptr<Sprite> darkSprite;
    Color litColor{1, 1, 1, 1};
    Color darkColor{1, 1, 1, 1};
    // The win flash; without one the game reports at once.
    Ptr<mgview::ResultFlash> flash;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsSolved(); }
    void OnDestroyed() override;

    void OnPointerClick(PointerEventData& data) override;

    const Xs1Rules& Rules() const { return rules_; }
    bool Solved() const { return solved_; }
    void Press(kit::RowCol cell);

private:
    void Refresh();
    void Won();
    mgview::GridView* Grid() const;

    Xs1Rules rules_;
    bool solved_ = false;
};

}  // namespace kesh::xs1
