/*
 * Passes a primary press on a pencil up to the game above it, along with the pencil's number.
 */
#include "game/minigames/skill/gg1/Pencil.h"

#include "game/minigames/skill/gg1/PencilGame.h"

namespace kesh::gg1 {

void Pencil::OnAwake() { pencilGame_ = GetComponentInParent<PencilGame>(); }

void Pencil::OnPointerDown(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    if ((data.pointerId == -1 || data.pointerId == 0) && data.button == InputButton::Left) Press();
}

void Pencil::Press() {
    // A pencil with no game among its parents ignores the press.
    if (pencilGame_) pencilGame_->Pressed(index);
}

}  // namespace kesh::gg1

KESH_TYPE(kesh::gg1::Pencil) {
    using T = kesh::gg1::Pencil;
    KESH_FIELDS(T, index);
    t.Method("Press", &T::Press);
}
