/*
 * Turns a press into an event for the manager and plays the cloth's way up and down. Put sets
 * busy_ and it stays set while the cloth hangs; Back clears it at the end of "act2". Without a
 * skeleton both ways finish at once.
 */
#include "game/minigames/placement/gg29/ClothObj.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gg29 {

void ClothObj::OnAwake() {
    BaseObject::OnAwake();
    // The cloth's skeleton is its first child.
    if (transform()->childCount() > 0) se_ = std::make_unique<SpineEntity>(transform()->GetChild(0));
}

void ClothObj::OnDestroyed() {
    se_.reset();
    BaseObject::OnDestroyed();
}

void ClothObj::OnPointerDown(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable() || busy_) return;
    onPressed.Invoke(this);
}

void ClothObj::Put(const Delegate<void()>& hung) {
    busy_ = true;
    if (!audioId.empty()) AudioSystem::PlayAudioWith(audioId);
    if (!se_) {
        // Runs `hung` before Put returns, so the caller's state must be ready before it calls Put.
        hung();
        return;
    }
    // `hung` is captured by value, because the reference passed in may be gone when the animation
    // ends.
    se_->PlayAnimation("act1", false, SpineCompleteCallback(this, "hung", [this, hung] {
                           se_->PlayAnimation("loop2", true);
                           hung();
                       }));
}

void ClothObj::Back() {
    if (!se_) {
        busy_ = false;
        return;
    }
    se_->PlayAnimation("act2", false, SpineCompleteCallback(this, "down", [this] {
                           se_->PlayAnimation("loop1", false);
                           // Cleared after "act2", so a cloth still coming down cannot be pressed.
                           busy_ = false;
                       }));
}

}  // namespace kesh::gg29

KESH_TYPE(kesh::gg29::ClothObj) { KESH_FIELDS(kesh::gg29::ClothObj, id, targetId, audioId); }
