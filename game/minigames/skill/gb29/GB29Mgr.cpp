/*
 * Compares the pieces' current counters with their targets when a piece reports a click, and lends
 * the dials their digit pictures.
 */
#include "game/minigames/skill/gb29/GB29Mgr.h"

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gb29/GB29Obj.h"
#include "game/minigames/skill/gb29/Gb29Rules.h"

namespace kesh::gb29 {

Sprite* GB29Mgr::NumSprite(int value) const {
    return value >= 0 && value < static_cast<int>(numSps.size()) ? numSps[static_cast<size_t>(value)].get() : nullptr;
}

void GB29Mgr::OnClick() {
    if (unlocked || !moonObj) return;
    std::vector<Gb29Count> dials;
    // Empty slots are skipped and so cannot block the solution.
    for (const Ptr<GB29Obj>& obj : objs)
        if (obj) dials.push_back({obj->counter, obj->targetValue});
    if (!Gb29Rules::Solved(dials, {moonObj->counter, moonObj->targetValue})) return;
    // Set before Unlock, so a click arriving during that call is turned away by the check at the
    // top.
    unlocked = true;
    if (auto* game = GetComponent<BaseMiniGame>()) game->Unlock();
}

}  // namespace kesh::gb29

KESH_TYPE(kesh::gb29::GB29Mgr) { KESH_FIELDS(kesh::gb29::GB29Mgr, moonObj, objs, numSps, unlocked); }
