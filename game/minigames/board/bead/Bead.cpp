/*
 * Passes accepted clicks on a bead to its BeadChangeControl, which decides on selection and swaps
 * and calls back ShowOutLine and, some time after a solving swap, OnUnlock.
 */
#include "game/minigames/board/bead/Bead.h"

#include "game/minigames/board/bead/BeadChangeControl.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::bead {

void Bead::OnAwake() {
    KeshUIInput::OnAwake();
    // Both links are null for the bead that ends the solved chain, so it counts as in place when
    // nothing is on its right.
    inRightPos = rightBead.get() == trueRightBead.get();
    if (outline) outline->SetActive(false);
}

void Bead::OnPointerClick(PointerEventData& data) {
    KeshUIInput::OnPointerClick(data);
    // The mouse is pointer -1, the first finger 0.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || !IsLeftMouse(data) || !VellicorGameManager::Controllable()) return;
    if (beadChangeControl) beadChangeControl->Click(this);
}

void Bead::ShowOutLine(bool show) {
    if (show) transform()->SetAsLastSibling();
    if (outline) outline->SetActive(show);
}

void Bead::OnUnlock() {
    if (beadChangeControl) beadChangeControl->SetStatus();
}

}  // namespace kesh::bead

KESH_TYPE(kesh::bead::Bead) {
    KESH_FIELDS(kesh::bead::Bead, beadChangeControl, leftBead, rightBead, trueRightBead, outline);
    t.Method("OnUnlock", &kesh::bead::Bead::OnUnlock);
}
