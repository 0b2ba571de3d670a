/*
 * Connects the rule model to the images on screen. A click is mapped to a cell, the model flips
 * its lights, the images are redrawn from the model, and a solved grid leads through the flash to
 * CheckUnlock. The images hold no state of their own, so each change to rules_ needs a Refresh.
 */
#include "game/minigames/skill/xs1/LightsGame.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::xs1 {

mgview::GridView* LightsGame::Grid() const { return grid ? grid.get() : GetComponent<mgview::GridView>(); }

void LightsGame::InitGame() {
    rules_ = Xs1Rules::Scrambled(static_cast<uint32_t>(seed), presses);
    Refresh();
}

void LightsGame::Refresh() {
    for (size_t i = 0; i < lights.size(); ++i) {
        Image* light = lights[i].get();
        if (!light) continue;
        // Index 5, for example, is row 1, column 2. An index past 8 falls off the grid and counts
        // as dark.
        kit::RowCol cell{static_cast<int>(i) / Xs1Rules::Size, static_cast<int>(i) % Xs1Rules::Size};
        bool lit = rules_.Lit(cell);
        // Sprites change only when both are set. The colours apply either way, and both default to
        // white, so one of the two pairs has to differ to show a state.
        if (litSprite && darkSprite) light->sprite = lit ? litSprite : darkSprite;
        light->color = lit ? litColor : darkColor;
    }
}

void LightsGame::OnPointerClick(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable() || solved_) return;
    mgview::GridView* view = Grid();
    if (!view) return;
    if (auto cell = view->CellAt(data.position)) Press(*cell);
}

void LightsGame::Press(kit::RowCol cell) {
    if (solved_ || !rules_.Press(cell)) return;
    Refresh();
    if (rules_.IsSolved()) Won();
}

void LightsGame::Won() {
    // Set before the flash starts, so presses during it cannot unsolve the grid before CheckUnlock
    // runs.
    solved_ = true;
    if (!flash) {
        CheckUnlock();
        return;
    }
    flash->onFinished.AddListener(Delegate<void()>(this, "won", [this] { CheckUnlock(); }));
    flash->Flash(true);
}

void LightsGame::OnDestroyed() {
    // The listener holds a bare this, so it must not outlive the game. This clears every listener
    // of the flash, not just the one added in Won.
    if (flash) flash->onFinished.RemoveAllListeners();
    BaseMiniGame::OnDestroyed();
}

}  // namespace kesh::xs1

KESH_TYPE(kesh::xs1::LightsGame) {
    KESH_FIELDS(kesh::xs1::LightsGame, seed, presses, grid, lights, litSprite, darkSprite, litColor, darkColor, flash);
}
