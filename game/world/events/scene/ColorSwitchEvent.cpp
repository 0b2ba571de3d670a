/*
 * The base call comes first because it settles switchOn, which picks the colour; a missing
 * skeleton or slot skips only the colouring.
 */
#include "game/world/events/scene/ColorSwitchEvent.h"

namespace kesh {

void ColorSwitchEvent::ChangeSwitch() {
    SwitchEvent::ChangeSwitch();
    if (!skeleton || !skeleton->skeleton()) return;
    if (skeleton::Slot* slot = skeleton->skeleton()->FindSlot(slotName)) slot->color = switchOn ? onColor : offColor;
}

}  // namespace kesh

KESH_TYPE(kesh::ColorSwitchEvent) { KESH_FIELDS(kesh::ColorSwitchEvent, skeleton, slotName, offColor, onColor); }
