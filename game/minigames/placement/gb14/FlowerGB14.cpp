/*
 * Toggles a flower between open and closed, one animation at a time. A click flips the state and
 * starts the animation; its completion starts the resting loop, records the state with the game
 * and has the game judged. A flower that is never clicked records nothing from here.
 */
#include "game/minigames/placement/gb14/FlowerGB14.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb14 {

void FlowerGB14::OnStart() {
    if (target) seFlower_ = std::make_unique<SpineEntity>(target.get());
}

void FlowerGB14::OnPointerClick(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    OnClick();
}

void FlowerGB14::OnClick() {
    // Once the game is solved the flowers stay as they are, so a late click cannot undo the
    // answer.
    if (lock_ || !seFlower_ || (game && game->Solved())) return;
    lock_ = true;
    // Flipped before the animation starts, so the animation, the sound and Ended all go by the new
    // state.
    isOpened = !isOpened;
    seFlower_->PlayAnimation(isOpened ? "act1" : "act2", false, SpineCompleteCallback(this, "flower", [this] { Ended(); }));
    const std::string& sound = isOpened ? openAudioId : closeAudioId;
    if (!sound.empty()) AudioSystem::PlayAudioWith(sound);
}

void FlowerGB14::Ended() {
    seFlower_->PlayAnimation(isOpened ? "loop2" : "loop1", true);
    if (game) {
        // Recorded before the judging, which would otherwise miss this flower's change.
        game->Rules().Record(id, isOpened, correctValue);
        game->CheckClearGame();
    }
    lock_ = false;
}

void FlowerGB14::OnDestroyed() {
    seFlower_.reset();
    BaseObject::OnDestroyed();
}

}  // namespace kesh::gb14

KESH_TYPE(kesh::gb14::FlowerGB14) {
    using T = kesh::gb14::FlowerGB14;
    KESH_FIELDS(T, game, target, id, correctValue, isOpened, openAudioId, closeAudioId);
    t.Method("OnClick", &T::OnClick);
}
