/*
 * Filters input for both darts and polls them each frame until both have landed on the board, then
 * reports the win.
 */
#include "game/minigames/skill/gb2/DartsBoard.h"

#include "game/minigames/skill/gb2/Darts.h"
#include "game/minigames/skill/gb2/DartsController.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb2 {

bool DartsBoard::Accepts(const PointerEventData& data) {
    if (!VellicorGameManager::Controllable() || data.button != InputButton::Left) return false;
    return data.pointerId == -1 || data.pointerId == 0;
}

bool DartsBoard::OnBoard(Transform* dart) const {
    if (!board || !dart) return false;
    // In the board's own space its rect holds whatever the board's position, turn or scale; depth
    // is ignored.
    Vector3 local = board->InverseTransformPoint(dart->position());
    return board->rect().Contains({local.x, local.y});
}

bool DartsBoard::IsUnlock() {
    return swiped && held && swiped->Landed() && held->Landed() && OnBoard(swiped->transform()) && OnBoard(held->transform());
}

void DartsBoard::Update() {
    if (solved_ || !IsUnlock()) return;
    // Set before the call so that Unlock runs only once.
    solved_ = true;
    Unlock();
}

}  // namespace kesh::gb2

KESH_TYPE(kesh::gb2::DartsBoard) { KESH_FIELDS(kesh::gb2::DartsBoard, board, swiped, held); }
