/*
 * Adds the tilt to a grid piece: a drag turns it upright, and leaving the board turns it back to
 * `eulerZ`. At its start it joins the game's data and has its first position judged.
 */
#include "game/minigames/placement/gg21/DragGG21.h"

#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/placement/GridBoard.h"
#include "game/minigames/placement/gg21/GG21Data.h"
#include "game/minigames/placement/gg21/GameGG21.h"
#include "game/minigames/placement/gg21/Gg21Rules.h"

namespace kesh::gg21 {

void DragGG21::OnStart() {
    GridPiece::OnStart();
    if (!instance) return;
    // Registered before the drop step, because that step may run the win test, which counts
    // registered pieces. Otherwise the last piece to start would be missing from the count.
    if (instance->data) instance->data->Register(this);
    instance->DropStep(this);
}

void DragGG21::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    GridPiece::OnDragBeginHandle(fingerPos, startPos);
    tweenlib::Tweens::Kill(transform());
    tweenlib::DOLocalRotate(transform(), {0, 0, 0}, kTurnSeconds);
}

void DragGG21::MoveOut() {
    if (Id() >= 0) board->Model().Remove(Id());
    // Stops a turn still running, so that two tweens don't pull the rotation different ways.
    tweenlib::Tweens::Kill(transform());
    tweenlib::DOLocalRotate(transform(), {0, 0, eulerZ}, kTurnSeconds);
}

void DragGG21::ResetOrTilt() {
    if (Anchor())
        ResetPos();
    else
        MoveOut();
}

bool DragGG21::IsClear() const {
    // A piece without both corners is never clear, which keeps the game unsolved.
    if (!minTarget || !maxTarget) return false;
    Vector3 p = transform()->position(), lo = minTarget->position(), hi = maxTarget->position();
    return InsideBox({p.x, p.y}, {lo.x, lo.y}, {hi.x, hi.y});
}

}  // namespace kesh::gg21

KESH_TYPE(kesh::gg21::DragGG21) { KESH_FIELDS(kesh::gg21::DragGG21, instance, eulerZ, minTarget, maxTarget, au_put); }
