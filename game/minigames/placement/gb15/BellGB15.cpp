/*
 * Turns an accepted pointer click into a ring and reports the bell's id once the ring is over.
 * OnPointerClick filters the input, while OnClick checks the state of the bell and the game. A
 * bell with no game still rings, silently and without a report.
 */
#include "game/minigames/placement/gb15/BellGB15.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb15 {

void BellGB15::OnStart() {
    if (target) seBell_ = std::make_unique<SpineEntity>(target.get());
}

void BellGB15::OnPointerClick(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    OnClick();
}

void BellGB15::OnClick() {
    if (lock_ || !seBell_ || (game && game->Solved())) return;
    lock_ = true;
    seBell_->PlayAnimation("act1", false, SpineCompleteCallback(this, "bell", [this] {
        seBell_->PlayAnimation("loop1", true);
        // The id is sent at the end of the ring, so overlapping bells enter the window in the
        // order their animations finish, not the order of the clicks.
        if (game) game->Rung(id);
        lock_ = false;
    }));
    if (game && !game->clickAudioId.empty()) AudioSystem::PlayAudioWith(game->clickAudioId);
}

void BellGB15::OnDestroyed() {
    seBell_.reset();
    BaseObject::OnDestroyed();
}

}  // namespace kesh::gb15

KESH_TYPE(kesh::gb15::BellGB15) {
    using T = kesh::gb15::BellGB15;
    KESH_FIELDS(T, game, target, id);
    t.Method("OnClick", &T::OnClick);
}
