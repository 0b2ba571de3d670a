/*
 * Passes an accepted click to the manager with this button's slot. Whether a turn is still running
 * is not tested here: GB22Mgr::OnClick drops such a press itself.
 */
#include "game/minigames/board/gb22/ButtonGB22.h"

#include "game/minigames/board/gb22/GB22Mgr.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb22 {

void ButtonGB22::OnPointerClick(PointerEventData& data) {
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable() || !mgr) return;
    mgr->OnClick(slot);
}

}  // namespace kesh::gb22

KESH_TYPE(kesh::gb22::ButtonGB22) { KESH_FIELDS(kesh::gb22::ButtonGB22, mgr, slot); }
