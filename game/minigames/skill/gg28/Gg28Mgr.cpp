/*
 * Gathers the counters on waking and, at each reported change, rebuilds a plain snapshot of them
 * for the rules to judge.
 */
#include "game/minigames/skill/gg28/Gg28Mgr.h"

#include "engine/core/GameObject.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gg28/Gg28Obj.h"
#include "game/minigames/skill/gg28/Gg28Rules.h"

namespace kesh::gg28 {

void Gg28Mgr::OnAwake() {
    BaseObject::OnAwake();
    objs_.clear();
    for (Gg28Obj* obj : gameObject()->GetComponentsInChildren<Gg28Obj>(true)) objs_.emplace_back(obj);
}

// A value outside the list, negative ones included, gives null.
Sprite* Gg28Mgr::Bg(int value) const {
    return value >= 0 && value < static_cast<int>(bgs.size()) ? bgs[static_cast<size_t>(value)].get() : nullptr;
}

void Gg28Mgr::OnClick() {
    if (unlocked) return;
    std::vector<Gg28Counter> counters;
    for (const Ptr<Gg28Obj>& obj : objs_)
        if (obj) counters.push_back({obj->counter, obj->numLitmit, obj->targetValue});
    if (!Gg28Rules::Solved(counters)) return;
    // Set before Unlock, so a change reported while that call runs returns early and cannot unlock
    // twice.
    unlocked = true;
    if (auto* game = GetComponent<BaseMiniGame>()) game->Unlock();
}

}  // namespace kesh::gg28

KESH_TYPE(kesh::gg28::Gg28Mgr) { KESH_FIELDS(kesh::gg28::Gg28Mgr, bgs, unlocked); }
