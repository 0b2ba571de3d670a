/*
 * Collects the switches once on waking, then compares their current values with their targets at
 * each press.
 */
#include "game/minigames/skill/gg26/Gg26Mgr.h"

#include "engine/core/GameObject.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gg26/Gg26Obj.h"
#include "game/minigames/skill/gg26/Gg26Rules.h"

namespace kesh::gg26 {

void Gg26Mgr::OnAwake() {
    BaseObject::OnAwake();
    objs_.clear();
    // The true argument takes in switches on inactive children too.
    for (Gg26Obj* obj : gameObject()->GetComponentsInChildren<Gg26Obj>(true)) objs_.emplace_back(obj);
}

// Expects the pressed switch to have turned its value already, since it reads the values afresh.
void Gg26Mgr::OnClick() {
    std::vector<Gg26Switch> switches;
    for (const Ptr<Gg26Obj>& obj : objs_)
        if (obj) switches.push_back({obj->value, obj->targetValue});
    if (Gg26Rules::Solved(switches))
        if (auto* game = GetComponent<BaseMiniGame>()) game->Unlock();
    if (!au_click.empty()) AudioSystem::PlayAudioWith(au_click);
}

}  // namespace kesh::gg26

KESH_TYPE(kesh::gg26::Gg26Mgr) { KESH_FIELDS(kesh::gg26::Gg26Mgr, au_click); }
