/*
 * Forwards a click to the onClick listeners if the mouse's left button or the first finger made it
 * and the game is controllable just then.
 */
#include "game/minigames/placement/gb14/ClickGB14.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::gb14 {

void ClickGB14::OnPointerClick(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    onClick.Invoke();
}

}  // namespace kesh::gb14

KESH_TYPE(kesh::gb14::ClickGB14) { KESH_FIELDS(kesh::gb14::ClickGB14, onClick); }
