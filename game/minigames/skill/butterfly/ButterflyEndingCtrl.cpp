/*
 * Shows a one-off ending built from a template and takes it away again. Show makes the copy,
 * starts its animation and hands over to the coroutine Play, which times the appearance, the sound
 * and the removal. ending_ links the two: while it holds a copy, further calls of Show do nothing.
 */
#include "game/minigames/skill/butterfly/ButterflyEndingCtrl.h"

#include "engine/core/Debug.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "framework/core/util/KeshTool.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::butterfly {

void ButterflyEndingCtrl::Show() {
    if (ending_) return;
    auto* form = Resources::Load<GameObject>(templatePath);
    if (!form) {
        Debug::LogWarning(std::string("butterfly ending: no template ") + templatePath);
        return;
    }
    GameObject* copy = kesh::Instantiate(form, transform(), false);
    if (!copy) return;
    copy->name = form->name;
    copy->SetActive(true);
    ending_ = Ptr<GameObject>(copy);
    // The skeleton is looked for on the copy's first child only; without one the copy still
    // appears and is removed on time.
    Transform* first = copy->transform()->childCount() > 0 ? copy->transform()->GetChild(0) : nullptr;
    if (auto* sk = first ? first->gameObject()->GetComponent<WorldSkeleton>() : nullptr) {
        if (!sk->IsValid()) sk->Initialize(false);
        if (skeleton::AnimationState* state = sk->state()) {
            state->ClearTracks();
            // Starts the animation actStart into its track instead of at its beginning.
            if (skeleton::TrackEntry* entry = state->SetAnimation(0, act, false)) entry->trackTime = actStart;
        }
    }
    StartCoroutine(Play());
}

Routine ButterflyEndingCtrl::Play() {
    co_await WaitForSeconds{showAfter};
    // The copy may have been destroyed during the wait, so it is tested after each pause before
    // use.
    if (!ending_) co_return;
    ending_->transform()->SetLocalScale({1, 1, 1});
    if (!audioId.empty()) AudioSystem::PlayAudioWith(audioId);
    co_await WaitForSeconds{removeAfter};
    if (ending_) KeshTool::DestroyObject(ending_.get());
    // Emptied so that a later Show can build a new copy.
    ending_ = {};
}

}  // namespace kesh::butterfly

KESH_TYPE(kesh::butterfly::ButterflyEndingCtrl) {
    KESH_FIELDS(kesh::butterfly::ButterflyEndingCtrl, audioId, act);
    t.Method("Show", &kesh::butterfly::ButterflyEndingCtrl::Show);
}
