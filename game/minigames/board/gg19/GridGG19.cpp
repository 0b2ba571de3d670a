/*
 * Turns a tile on a click. The door flags and the picture's angle are kept separately, so a click
 * must advance both before the manager reads the doors in Begin.
 */
#include "game/minigames/board/gg19/GridGG19.h"

#include "game/minigames/board/gg19/GridMgrGG19.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gg19 {

void GridGG19::OnAwake() {
    KeshUIInput::OnAwake();
    if (!bg && transform()->childCount() > 0) bg = transform()->GetChild(0);
    bgZEuler_ = bg ? bg->eulerAngles().z : 0;
    doors_ = StartDoors(gridType, bgZEuler_);
}

bool GridGG19::FirstLeft(const PointerEventData& data) {
    return IsLeftMouse(data) && (data.pointerId == -1 || data.pointerId == 0) && VellicorGameManager::Controllable();
}

void GridGG19::OnPointerClick(PointerEventData& data) {
    KeshUIInput::OnPointerClick(data);
    if (FirstLeft(data)) OnClick();
}

void GridGG19::OnClick() {
    if (isDrag_) return;
    UpdateDoors();
    UpdateBg();
    if (manager) manager->Begin();
}

void GridGG19::UpdateBg() {
    bgZEuler_ -= 90;
    // From 0 the angle runs -90, -180, -270 and back to 0, so it doesn't grow with the clicks.
    if (bgZEuler_ <= -360) bgZEuler_ = 0;
    if (bg) bg->SetEulerAngles({0, 0, bgZEuler_});
}

}  // namespace kesh::gg19

KESH_TYPE(kesh::gg19::GridGG19) { KESH_FIELDS(kesh::gg19::GridGG19, manager, bg, gridType); }
