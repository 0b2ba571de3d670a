/*
 * Passes accepted clicks to the rule model and reports the one that solves it. Click marks the
 * model solved before Unlock is called, so IsUnlock already answers true by then.
 */
#include "game/minigames/template/NullGame.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::tpl {

bool NullGame::Accepts(const PointerEventData& eventData) {
    if (!VellicorGameManager::Controllable() || eventData.button != InputButton::Left) return false;
    return eventData.pointerId == -1 || eventData.pointerId == 0;
}

void NullGame::OnPointerClick(PointerEventData& eventData) {
    if (!Accepts(eventData)) return;
    if (rules.Click()) Unlock();
}

}  // namespace kesh::tpl

KESH_TYPE(kesh::tpl::NullGame) {}
