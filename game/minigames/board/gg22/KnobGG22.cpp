/*
 * Turns pointer events into presses on the manager and swaps two looks by scale. Down and click
 * must pass the same test, but release has none, so the normal look returns even when control was
 * lost during the hold.
 */
#include "game/minigames/board/gg22/KnobGG22.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::gg22 {

namespace {
bool Gg22Accepts(const PointerEventData& data) {
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    return firstPointer && data.button == InputButton::Left && VellicorGameManager::Controllable();
}
}  // namespace

void KnobGG22::OnStart() {
    BaseObject::OnStart();
    if (!bg && transform()->childCount() > 0) bg = transform()->GetChild(0);
    if (!bg2 && transform()->childCount() > 1) bg2 = transform()->GetChild(1);
    // Comes after the lookups because Show skips a look that is still null.
    Show(false);
}

void KnobGG22::Show(bool pressed) {
    // Scaling to zero hides a look without deactivating its object.
    if (bg) bg->SetLocalScale(pressed ? Vector3{0, 0, 0} : Vector3{1, 1, 1});
    if (bg2) bg2->SetLocalScale(pressed ? Vector3{1, 1, 1} : Vector3{0, 0, 0});
}

void KnobGG22::OnPointerDown(PointerEventData& data) {
    if (Gg22Accepts(data)) Show(true);
}

void KnobGG22::OnPointerUp(PointerEventData&) { Show(false); }

void KnobGG22::OnPointerClick(PointerEventData& data) {
    if (Gg22Accepts(data) && manager) manager->OnClick(group, isUp);
}

}  // namespace kesh::gg22

KESH_TYPE(kesh::gg22::KnobGG22) { KESH_FIELDS(kesh::gg22::KnobGG22, manager, group, isUp, bg, bg2); }
