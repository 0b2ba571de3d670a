#pragma once
// NullGame: the smallest mini-game, a BaseMiniGame that reports with Unlock. A left click (or the
// first finger) on its object's image solves it while the game is controllable; other buttons,
// other fingers and clicks after the solve are ignored.

#include "engine/input/EventHandlers.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/template/NullRules.h"

namespace kesh::tpl {

class NullGame : public BaseMiniGame, public IPointerClickHandler {
    KESH_OBJECT(NullGame, BaseMiniGame)
public:
    void OnPointerClick(PointerEventData& eventData) override;
    bool IsUnlock() override { return rules.Solved(); }
    const NullRules& Rules() const { return rules; }

    // The input every game takes: controllable, the left button or the first finger.
    static bool Accepts(const PointerEventData& eventData);

private:
    NullRules rules;
};

}  // namespace kesh::tpl
