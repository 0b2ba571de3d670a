/*
 * Numbers the pencils by list position, hands each press to the rules and unlocks when one
 * completes the order.
 */
#include "game/minigames/skill/gg1/PencilGame.h"

#include "game/minigames/skill/gg1/Pencil.h"

namespace kesh::gg1 {

void PencilGame::InitGame() {
    // New rules sized to the list also drop the progress of an earlier opening.
    rules_ = Gg1Rules(static_cast<int>(pencils.size()));
    for (size_t i = 0; i < pencils.size(); ++i)
        if (pencils[i]) pencils[i]->SetIndex(static_cast<int>(i));
}

void PencilGame::Pressed(int index) {
    if (rules_.Pressed(index) == Gg1Rules::Press::Solved) Unlock();
}

}  // namespace kesh::gg1

KESH_TYPE(kesh::gg1::PencilGame) {
    using T = kesh::gg1::PencilGame;
    KESH_FIELDS(T, pencils);
    t.Method("ResetGame", &T::ResetGame);
}
