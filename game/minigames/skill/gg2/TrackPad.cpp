/*
 * Turns raw pointer events on one track into press and release callbacks. OnPointerDown sets
 * pressed_, and OnPointerUp needs it, so a release without an accepted press is dropped.
 */
#include "game/minigames/skill/gg2/TrackPad.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::gg2 {

namespace {
// The mouse is pointer -1, the first finger 0.
bool Gg2FirstLeft(const PointerEventData& data) {
    return (data.pointerId == -1 || data.pointerId == 0) && data.button == InputButton::Left;
}
}  // namespace

void TrackPad::OnPointerDown(PointerEventData& data) {
    if (!Gg2FirstLeft(data) || !VellicorGameManager::Controllable()) return;
    pressed_ = true;
    onPress.Invoke();
}

void TrackPad::OnPointerUp(PointerEventData& data) {
    // Controllable is not asked here, so a press already taken still gets its release if control
    // is lost meanwhile.
    if (!Gg2FirstLeft(data) || !pressed_) return;
    pressed_ = false;
    onRelease.Invoke();
}

}  // namespace kesh::gg2

KESH_TYPE(kesh::gg2::TrackPad) { KESH_FIELDS(kesh::gg2::TrackPad, onPress, onRelease); }
