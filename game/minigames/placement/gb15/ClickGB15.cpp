/*
 * Narrows pointer events down to the primary click and passes it on to the onClick listeners.
 */
#include "game/minigames/placement/gb15/ClickGB15.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::gb15 {

void ClickGB15::OnPointerClick(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    // Controllable is asked at each click, so a change applies from the next one.
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    onClick.Invoke();
}

}  // namespace kesh::gb15

KESH_TYPE(kesh::gb15::ClickGB15) { KESH_FIELDS(kesh::gb15::ClickGB15, onClick); }
