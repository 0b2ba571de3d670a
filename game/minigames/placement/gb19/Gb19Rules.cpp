/*
 * Decides what each tool's drop does from the story flags and the nearness the caller measured.
 * Scissors only read the flags, while the feather and the swab also advance them.
 */
#include "game/minigames/placement/gb19/Gb19Rules.h"

#include <cmath>

namespace kesh::gb19 {

bool Gb19Rules::Near(Gb19Point target, Gb19Point checkPoint, Gb19Point limit) {
    // With scissorsLimit, offsets of 114 and 214 are near, but 115 on x is not.
    return std::fabs(target.x - checkPoint.x) < limit.x && std::fabs(target.y - checkPoint.y) < limit.y;
}

Gb19Act Gb19Rules::DropScissors(bool nearFeather) const {
    return scissorsFeatherUsed && nearFeather ? Gb19Act::Cut : Gb19Act::SnapBack;
}

Gb19Act Gb19Rules::DropFeather(bool nearButterfly) {
    // DropSwab does not raise isSwabUsed, so the feather is refused until a caller has set it.
    if (!nearButterfly || !isSwabUsed) return Gb19Act::SnapBack;
    isButterflyTouchable02 = false;
    solved_ = true;
    return Gb19Act::Free;
}

std::vector<Gb19Act> Gb19Rules::DropSwab(bool nearMucus, bool nearButterfly) {
    if (!isMucousUsed || (!nearMucus && !nearButterfly)) return {Gb19Act::SnapBack};
    std::vector<Gb19Act> acts;
    if (nearMucus) {
        // Near both targets, a fresh swab gives TakeMucus and then Slime in one drop; one that
        // already has mucus gives just Slime.
        if (!mucusTaken) {
            mucusTaken = true;
            acts.push_back(Gb19Act::TakeMucus);
        } else if (!nearButterfly) {
            return {Gb19Act::SnapBack};
        }
    }
    if (nearButterfly) {
        if (!mucusTaken) return {Gb19Act::SnapBack};
        isButterflyTouchable = false;
        acts.push_back(Gb19Act::Slime);
    }
    return acts;
}

}  // namespace kesh::gb19
