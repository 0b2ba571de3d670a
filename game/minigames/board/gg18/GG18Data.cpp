/*
 * Turns cells into local positions and reports the solved board once, however often ClearGame is
 * called.
 */
#include "game/minigames/board/gg18/GG18Data.h"

#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gg18 {

Vector3 GG18Data::GetPostion(RowCol c) const {
    const Gg18Point p = Geometry().Position(c);
    return {p.x, p.y, 0};
}

void GG18Data::ClearGame() {
    if (cleared_) return;
    // Set before Unlock, so a call made from inside it returns at once.
    cleared_ = true;
    if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
}

}  // namespace kesh::gg18

KESH_TYPE(kesh::gg18::GG18Data) {
    using T = kesh::gg18::GG18Data;
    KESH_FIELDS(T, gridSize, originPoint);
    t.Method("ClearGame", &T::ClearGame);
}
