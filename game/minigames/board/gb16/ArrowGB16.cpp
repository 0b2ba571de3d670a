/*
 * Turns an accepted click on the arrow into one Move call on the hook, with the direction
 * converted by Gb16ToCell; without a hook the click does nothing.
 */
#include "game/minigames/board/gb16/ArrowGB16.h"

#include "game/minigames/board/gb16/FishhookGB16.h"
#include "game/minigames/board/gb16/GB16Data.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb16 {

void ArrowGB16::OnPointerClick(PointerEventData& data) {
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable() || !hook) return;
    hook->Move(Gb16ToCell(direction));
}

}  // namespace kesh::gb16

KESH_TYPE(kesh::gb16::ArrowGB16) { KESH_FIELDS(kesh::gb16::ArrowGB16, hook, direction); }
