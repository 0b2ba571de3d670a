/*
 * Adds up the held directions into one step and latches the win.
 */
#include "game/minigames/skill/gg23/Gg23Rules.h"

namespace kesh::gg23 {

void Gg23Rules::Tag(int knob, bool held) {
    if (knob >= 0 && knob < 4) tag_[static_cast<size_t>(knob)] = held;
}

// Opposite knobs cancel out. The step is not clamped: with joint.y at 99 and max.y at 100, the
// full 2 is returned.
Gg23Vec Gg23Rules::Move(Gg23Vec joint, Gg23Vec min, Gg23Vec max) const {
    Gg23Vec move;
    if (Held(0) && joint.y < max.y) move.y += StepSize;
    if (Held(1) && joint.x < max.x) move.x += StepSize;
    if (Held(2) && joint.y > min.y) move.y -= StepSize;
    if (Held(3) && joint.x > min.x) move.x -= StepSize;
    return move;
}

bool Gg23Rules::Judge(float boxY) {
    if (solved_ || !(boxY > LiftLine)) return false;
    solved_ = true;
    return true;
}

}  // namespace kesh::gg23
