/*
 * Carries a press through to the slots in two steps. Put empties the wanted slot and starts the
 * cloth's way up; Begin, run by the cloth's callback, records it and tests the line. busy_ spans
 * both steps and turns away presses in between.
 */
#include "game/minigames/placement/gg29/GG29Mgr.h"

#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gg29 {

void GG29Mgr::OnAwake() {
    BaseObject::OnAwake();
    rules_ = Gg29Rules(targetIds);
    for (ClothObj* cloth : gameObject()->GetComponentsInChildren<ClothObj>(true)) {
        objs_.emplace_back(cloth);
        cloth->onPressed.Add(Delegate<void(ClothObj*)>(this, &GG29Mgr::Put));
    }
}

void GG29Mgr::Put(ClothObj* cloth) {
    if (!cloth || cloth->Busy() || busy_ || unlocked_) return;
    busy_ = true;
    const int slot = cloth->targetId;
    // The slot counts as empty from here until Begin, while the new cloth is still rising.
    if (int down = rules_.TakeDown(slot); down != 0)
        for (const auto& other : objs_)
            if (other && other->id == down && other.get() != cloth) other->Back();
    const int id = cloth->id;
    // busy_ must already be set: a cloth without a skeleton calls Begin from inside Put, and Begin
    // clears it.
    cloth->Put(Delegate<void()>(this, "hung", [this, slot, id] { Begin(slot, id); }));
}

void GG29Mgr::Begin(int slot, int id) {
    rules_.Hang(slot, id);
    if (!unlocked_ && rules_.IsClear()) {
        unlocked_ = true;
        if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
    }
    busy_ = false;
}

}  // namespace kesh::gg29

KESH_TYPE(kesh::gg29::GG29Mgr) {
    using T = kesh::gg29::GG29Mgr;
    KESH_FIELDS(T, targetIds);
}
