/*
 * Flips a switch and plays its movement, with busy blocking pointer presses from the flip until
 * the first animation ends. Press changes the value before telling the manager, so the judging
 * sees the new state.
 */
#include "game/minigames/skill/gg26/Gg26Obj.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/minigames/skill/gg26/Gg26Mgr.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gg26 {

void Gg26Obj::OnStart() {
    BaseObject::OnStart();
    gMgr_ = GetComponentInParent<Gg26Mgr>();
    Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (auto* skeleton = first ? first->GetComponent<SkeletonGraphic>() : nullptr)
        seBg_ = std::make_unique<SpineEntity>(skeleton);
}

void Gg26Obj::OnDestroyed() {
    seBg_.reset();
    BaseObject::OnDestroyed();
}

void Gg26Obj::OnPointerDown(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    const bool first = data.pointerId == -1 || data.pointerId == 0;
    if (!first || data.button != InputButton::Left || busy || !VellicorGameManager::Controllable()) return;
    Press();
}

void Gg26Obj::Press() {
    busy = true;
    value = !value;
    Ptr<Gg26Obj> self(this);
    if (gMgr_) gMgr_->OnClick();
    // OnClick can unlock the game, which may destroy this switch, so self is checked before any
    // member is touched again.
    if (!self) return;
    // Without a skeleton no animation would end to clear busy, so it is cleared here.
    if (!seBg_) {
        busy = false;
        return;
    }
    const std::string act = value ? "act1" : "act2";
    const std::string loop = value ? "loop2" : "loop1";
    seBg_->PlayAnimation(act, false, SpineCompleteCallback(this, "switch", [this, loop] {
        busy = false;
        seBg_->PlayAnimation(loop, true);
    }));
}

}  // namespace kesh::gg26

KESH_TYPE(kesh::gg26::Gg26Obj) {
    using T = kesh::gg26::Gg26Obj;
    KESH_FIELDS(T, targetValue, value, busy);
    t.Method("Press", &T::Press);
}
