/*
 * Wraps the back button's skeleton once on awake, restarts its loop whenever the page is enabled,
 * and ties CloseScreen to the end of the closing animation.
 */
#include "game/screens/UI_StaffWindow.h"

#include "engine/skeleton/SkeletonGraphic.h"

namespace kesh {

void UI_StaffWindow::OnAwake() {
    KeshWindow::OnAwake();
    // Without backT or a SkeletonGraphic on it, _seBack stays null, which OnEnabled and Close both
    // allow for.
    if (!backT) return;
    if (auto* graphic = backT->gameObject()->GetComponent<SkeletonGraphic>()) _seBack = std::make_unique<SpineEntity>(graphic);
}

void UI_StaffWindow::OnEnabled() {
    KeshWindow::OnEnabled();
    if (_seBack) _seBack->PlayAnimation("loop", true);
}

void UI_StaffWindow::Close() {
    // Without a skeleton to wait for the page closes at once rather than never.
    if (!_seBack || !_seBack->Controller()) {
        CloseScreen();
        return;
    }
    _seBack->PlayAnimation("act", false, SpineCompleteCallback(this, "staffClose", [this] { CloseScreen(); }));
}

}  // namespace kesh

KESH_TYPE(kesh::UI_StaffWindow) {
    KESH_FIELDS(kesh::UI_StaffWindow, backT);
    t.Method("Close", &kesh::UI_StaffWindow::Close);
}
