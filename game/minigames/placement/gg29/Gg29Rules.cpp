/*
 * Tracks which cloth id hangs on which slot, ignoring slots out of range.
 */
#include "game/minigames/placement/gg29/Gg29Rules.h"

namespace kesh::gg29 {

int Gg29Rules::Hanging(int slot) const {
    return slot >= 0 && slot < Slots() ? current_[static_cast<size_t>(slot)] : 0;
}

int Gg29Rules::TakeDown(int slot) {
    int id = Hanging(slot);
    // A nonzero id proves the slot is in range, so the index needs no second check.
    if (id != 0) current_[static_cast<size_t>(slot)] = 0;
    return id;
}

void Gg29Rules::Hang(int slot, int id) {
    if (slot >= 0 && slot < Slots()) current_[static_cast<size_t>(slot)] = id;
}

}  // namespace kesh::gg29
