/*
 * Carries knob presses into the physics step. Knob sets or clears its direction through
 * CraneMgr::Tag, and FixedUpdate turns the held directions into one move of the magnet's body,
 * then judges the box.
 */
#include "game/minigames/skill/gg23/CraneMgr.h"

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gg23 {

namespace {

Gg23Vec Gg23At(const Transform* t) {
    const Vector3 p = t ? t->position() : Vector3{};
    return {p.x, p.y};
}

}  // namespace

void CraneMgr::FixedUpdate() {
    BaseObject::FixedUpdate();
    if (magnetBody && jointRoot && minPos && maxPos) {
        // The limits are tested on the joint root, while the step is applied to the magnet's body.
        const Gg23Vec move = rules_.Move(Gg23At(jointRoot.get()), Gg23At(minPos.get()), Gg23At(maxPos.get()));
        if (move.x != 0 || move.y != 0) magnetBody->MovePosition(magnetBody->position() + Vector2{move.x, move.y});
    }
    if (box && rules_.Judge(box->anchoredPosition.y)) {
        if (auto* game = GetComponent<BaseMiniGame>()) game->Unlock();
    }
}

void Knob::OnAwake() {
    BaseObject::OnAwake();
    originScale_ = transform()->localScale();
}

// A knob disabled while held may get no pointer-up, so its direction is cleared here or the crane
// would keep moving.
void Knob::OnDisabled() {
    if (pointer_ != -2 && mgr) mgr->Tag(id, false);
    pointer_ = -2;
    BaseObject::OnDisabled();
}

void Knob::OnPointerDown(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    const bool first = data.pointerId == -1 || data.pointerId == 0;
    if (!first || data.button != InputButton::Left || pointer_ != -2 || !VellicorGameManager::Controllable() || !mgr) return;
    pointer_ = data.pointerId;
    mgr->Tag(id, true);
    transform()->SetLocalScale(toScale);
}

void Knob::OnPointerUp(PointerEventData& data) {
    // Just the pointer that took the knob can let it go; a second finger lifting changes nothing.
    if (data.pointerId != pointer_) return;
    pointer_ = -2;
    if (mgr) mgr->Tag(id, false);
    transform()->SetLocalScale(originScale_);
}

}  // namespace kesh::gg23

KESH_TYPE(kesh::gg23::CraneMgr) { KESH_FIELDS(kesh::gg23::CraneMgr, magnetBody, box, jointRoot, minPos, maxPos); }
KESH_TYPE(kesh::gg23::Knob) { KESH_FIELDS(kesh::gg23::Knob, mgr, id, toScale); }
