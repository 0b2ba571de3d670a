/*
 * Plays a one-time fade on each clicked poster and applies a status form once all of them are
 * gone. The end of the animation marks the poster faded and fires onPlayed, on which the wall
 * checks its whole list again.
 */
#include "game/minigames/placement/gb6/Posters.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/machines/SetStatusForm.h"

namespace kesh::gb6 {

void CoverPoster::OnStart() {
    BaseObject::OnStart();
    if (auto* graphic = GetComponent<SkeletonGraphic>()) se_ = std::make_unique<SpineEntity>(graphic);
}

void CoverPoster::OnDestroyed() {
    se_.reset();
    BaseObject::OnDestroyed();
}

void CoverPoster::OnPointerClick(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable() || clicked_) return;
    // Never cleared, so a second click during the fade cannot restart it.
    clicked_ = true;
    if (auto* graphic = GetComponent<SkeletonGraphic>()) graphic->raycastTarget = false;
    if (!audioId.empty()) AudioSystem::PlayAudioWith(audioId);
    // Without a SkeletonGraphic there is no animation to wait for, so the poster counts as faded
    // at once.
    if (!se_) {
        Faded();
        return;
    }
    se_->PlayAnimation(animName, false, SpineCompleteCallback(this, "faded", [this] { Faded(); }));
}

void CoverPoster::Faded() {
    // Must precede the event: the wall reads this flag while handling it, and would otherwise miss
    // the last poster.
    isFaded = true;
    onPlayed.Invoke();
}

void CoverPosterWall::OnStart() {
    BaseObject::OnStart();
    for (const auto& poster : coverPoster)
        if (poster) poster->onPlayed.Add(Delegate<void()>(this, &CoverPosterWall::JudgeToComplete));
}

void CoverPosterWall::JudgeToComplete() {
    if (applied_) return;
    // Empty entries are passed over, so they don't hold up the wall.
    for (const auto& poster : coverPoster)
        if (poster && !poster->isFaded) return;
    // Set even when there is no form, so later calls return early.
    applied_ = true;
    if (auto* form = GetComponent<SetStatusForm>()) form->CallToAdd();
}

}  // namespace kesh::gb6

KESH_TYPE(kesh::gb6::CoverPoster) { KESH_FIELDS(kesh::gb6::CoverPoster, animName, audioId, isFaded); }
KESH_TYPE(kesh::gb6::CoverPosterWall) {
    KESH_FIELDS(kesh::gb6::CoverPosterWall, coverPoster);
    t.Method("JudgeToComplete", &kesh::gb6::CoverPosterWall::JudgeToComplete);
}
