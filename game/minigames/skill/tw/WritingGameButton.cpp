/*
 * Filters pointer clicks: the tests on pointer, button and game control must all pass before
 * onClick runs, and a click that fails one is dropped, not kept for later.
 */
#include "game/minigames/skill/tw/WritingGameButton.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::tw {

void WritingGameButton::OnPointerClick(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    onClick.Invoke();
}

}  // namespace kesh::tw

KESH_TYPE(kesh::tw::WritingGameButton) { KESH_FIELDS(kesh::tw::WritingGameButton, onClick); }
