/*
 * Connects the tree's bell and the flower record to the mini-game frame. Flower clicks lead to
 * CheckClearGame, which reads rules_ and latches solved_ before Unlock, so a call made during
 * Unlock returns at once.
 */
#include "game/minigames/placement/gb14/GameGB14.h"

#include "framework/media/audio/AudioSystem.h"

namespace kesh::gb14 {

void GameGB14::InitGame() {
    rules_ = Gb14Rules();
    if (target) seTree_ = std::make_unique<SpineEntity>(target.get());
}

void GameGB14::OnBellClick() {
    if (lock_ || !seTree_) return;
    lock_ = true;
    // The lock is released only by this callback, when the one-shot animation completes, so a
    // second click cannot restart it midway.
    seTree_->PlayAnimation("act1", false, SpineCompleteCallback(this, "bell", [this] { lock_ = false; }));
    if (!bellAudioId.empty()) AudioSystem::PlayAudioWith(bellAudioId);
}

void GameGB14::CheckClearGame() {
    // Unlock is the one report of the game: a flower ending after the solve adds nothing.
    if (solved_ || !rules_.IsSolved()) return;
    solved_ = true;
    Unlock();
}

void GameGB14::OnDestroyed() {
    seTree_.reset();
    BaseMiniGame::OnDestroyed();
}

}  // namespace kesh::gb14

KESH_TYPE(kesh::gb14::GameGB14) {
    using T = kesh::gb14::GameGB14;
    KESH_FIELDS(T, target, bellAudioId);
    t.Method("OnBellClick", &T::OnBellClick);
    t.Method("OnFlowerClick", &T::OnFlowerClick);
    t.Method("CheckClearGame", &T::CheckClearGame);
}
