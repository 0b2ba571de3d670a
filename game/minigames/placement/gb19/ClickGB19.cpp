/*
 * Narrows pointer events down to the primary click and passes it on to the onClick listeners.
 */
#include "game/minigames/placement/gb19/ClickGB19.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::gb19 {

void ClickGB19::OnPointerClick(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    // Controllable is asked at each click, so a change applies from the next one.
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    onClick.Invoke();
}

}  // namespace kesh::gb19

KESH_TYPE(kesh::gb19::ClickGB19) { KESH_FIELDS(kesh::gb19::ClickGB19, onClick); }
