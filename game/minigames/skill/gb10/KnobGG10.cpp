/*
 * Passes accepted clicks to the oven stage, which decides whether the knob may move and calls Step
 * back.
 */
#include "game/minigames/skill/gb10/KnobGG10.h"

#include "game/minigames/skill/gb10/GameGG10.h"
#include "game/minigames/skill/gb10/GameGG10Two.h"

namespace kesh::gb10 {

void KnobGG10::Step() {
    // This is a copy, so the changed direction and counter must be written back.
    Gb10Knob knob = Knob();
    knob.Click();
    direction = knob.direction;
    counter = knob.counter;
    if (icon) icon->SetLocalEulerAngles({0, 0, knob.Angle()});
}

void KnobGG10::OnPointerClick(PointerEventData& data) {
    if (!gameTwo || !GameGG10::Accepts(data)) return;
    gameTwo->OnKnob(this);
}

}  // namespace kesh::gb10

KESH_TYPE(kesh::gb10::KnobGG10) { KESH_FIELDS(kesh::gb10::KnobGG10, gameTwo, icon, values, correctMark, direction, counter); }
