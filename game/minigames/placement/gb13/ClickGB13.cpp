/*
 * Passes a click on to the onClick listeners when it comes from the first pointer's left button
 * and the game is controllable at that moment.
 */
#include "game/minigames/placement/gb13/ClickGB13.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::gb13 {

void ClickGB13::OnPointerClick(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    onClick.Invoke();
}

}  // namespace kesh::gb13

KESH_TYPE(kesh::gb13::ClickGB13) { KESH_FIELDS(kesh::gb13::ClickGB13, onClick); }
