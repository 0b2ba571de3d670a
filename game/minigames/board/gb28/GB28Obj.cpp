/*
 * Filters presses on a token and hands the accepted ones to its manager, which decides whether the
 * token moves. An unset manager is looked up on an accepted press and then kept.
 */
#include "game/minigames/board/gb28/GB28Obj.h"

#include "game/minigames/board/gb28/GB28Mgr.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb28 {

void GB28Obj::OnPointerDown(PointerEventData& data) {
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    if (!manager) manager = GetComponentInParent<GB28Mgr>();
    if (manager) manager->Begin(this);
}

}  // namespace kesh::gb28

KESH_TYPE(kesh::gb28::GB28Obj) { KESH_FIELDS(kesh::gb28::GB28Obj, targetValue, manager); }
