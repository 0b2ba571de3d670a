/*
 * Tracks progress through the press order; one call both judges a press and moves the place.
 */
#include "game/minigames/skill/gg1/Gg1Rules.h"

namespace kesh::gg1 {

Gg1Rules::Press Gg1Rules::Pressed(int index) {
    // After a solve current_ equals count_, which no accepted index can match, so the next press
    // lands here.
    if (index < 0 || index >= count_ || index != current_) {
        current_ = 0;
        return Press::Wrong;
    }
    ++current_;
    return IsSolved() ? Press::Solved : Press::Right;
}

}  // namespace kesh::gg1
