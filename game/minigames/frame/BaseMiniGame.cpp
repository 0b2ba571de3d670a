/*
 * Runs the steps that follow a solved game, some at once and the statuses after a delay; derived
 * games hook in through InitGame, IsUnlock and OnUnlock.
 */
#include "game/minigames/frame/BaseMiniGame.h"

#include "game/world/machines/SetStatusForm.h"

namespace kesh {

void BaseMiniGame::OnAwake() {
    BaseObject::OnAwake();
    InitGame();
}

void BaseMiniGame::CheckUnlock() {
    if (IsUnlock()) Unlock();
}

void BaseMiniGame::Unlock() {
    PostEvent("OnBubbleBoxClosed");
    OnUnlock();
    if (useUnlockMotion) PostEvent("OnMGStoryModel");
    // The string must match the method name registered below.
    Invoke("AddStatus", addStatusDelay);
}

void BaseMiniGame::OnUnlock() { onUnlockAction.Invoke(); }

void BaseMiniGame::AddStatus() {
    if (auto* form = GetComponent<SetStatusForm>()) form->CallToAdd();
}

}  // namespace kesh

KESH_TYPE(kesh::BaseMiniGame) {
    using T = kesh::BaseMiniGame;
    KESH_FIELDS(T, useUnlockMotion, onUnlockAction);
    t.Method("AddStatus", &T::AddStatus);
    t.Method("Unlock", &T::Unlock);
    t.Method("CheckUnlock", &T::CheckUnlock);
}
