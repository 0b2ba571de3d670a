/*
 * Works out a clamped drag position, and keeps the flags that let an idle cycle repeat until a
 * click.
 */
#include "game/minigames/placement/gb13/Gb13Rules.h"

#include <algorithm>

namespace kesh::gb13 {

Gb13Point Gb13Rules::DragTo(Gb13Point current, Gb13Point pointerDelta, float factor, Gb13Point min, Gb13Point max) {
    if (factor <= 0) factor = 1;
    Gb13Point pos{current.x + pointerDelta.x / factor, current.y + pointerDelta.y / factor};
    pos.x = std::max(std::min(pos.x, max.x), min.x);
    pos.y = std::max(std::min(pos.y, max.y), min.y);
    return pos;
}

bool Gb13AntCycle::BeginIdle() {
    if (clicked_) return false;
    busy_ = true;
    return true;
}

std::optional<int> Gb13AntCycle::Click() {
    // Set even while a cycle is busy and the click plays nothing, since this is what makes the
    // next BeginIdle refuse.
    clicked_ = true;
    if (busy_) return std::nullopt;
    return index_;
}

}  // namespace kesh::gb13
