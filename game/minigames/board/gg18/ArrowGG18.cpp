/*
 * Passes an accepted click to the crab's Move as a whole cell step; the crab itself ignores it
 * while moving.
 */
#include "game/minigames/board/gg18/ArrowGG18.h"

#include "game/minigames/board/gg18/GG18Data.h"
#include "game/minigames/board/gg18/RedCrabGG18.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gg18 {

void ArrowGG18::OnPointerClick(PointerEventData& data) {
    // -1 is the left mouse button, 0 the first touch.
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable() || !crab) return;
    crab->Move(Gg18ToCell(direction));
}

}  // namespace kesh::gg18

KESH_TYPE(kesh::gg18::ArrowGG18) { KESH_FIELDS(kesh::gg18::ArrowGG18, crab, direction); }
