/*
 * Runs two start-up steps, each ending in a change of flow. The notice waits on a timer; the logo
 * waits for the completion callback of its animation, or goes on at once when there is no skeleton
 * to play.
 */
#include "game/progression/StartScenes.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/media/skeleton/SpineAnimControl.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/progression/Flows.h"
#include "kits/service/Visitor.h"

namespace kesh {

// The string has to match the method name registered at the end, so a rename must change both.
void Health_Quillane::Start() { Invoke("Next", duration); }

void Health_Quillane::Next() { Visitor::Flow().Change<FlowLogo>(); }

Logo_Quillane::Logo_Quillane() = default;
// Defined here, where SpineEntity is complete: the header only declares it, and the unique_ptr
// member needs the full type to delete it.
Logo_Quillane::~Logo_Quillane() = default;

void Logo_Quillane::Start() {
    if (anim) _seLogo = std::make_unique<SpineEntity>(SpineAnimControl::SkeletonComponentOf(anim.get()));
    PlayLogo();
}

void Logo_Quillane::PlayLogo() {
    if (anim && anim->parent()) anim->parent()->gameObject()->SetActive(true);
    if (Transform* audio = transform()->Find("EnvAudio")) audio->gameObject()->SetActive(true);
    if (!_seLogo || !_seLogo->Controller()) {
        // Nothing to play: the logo does not hold the start-up up.
        OnComplete();
        return;
    }
    _seLogo->PlayAnimation(logoAnimation, false, SpineCompleteCallback(this, &Logo_Quillane::OnComplete));
}

void Logo_Quillane::OnComplete() { Visitor::Flow().Change<FlowMenu>(); }

}  // namespace kesh

KESH_TYPE(kesh::Health_Quillane) {
    KESH_FIELDS(kesh::Health_Quillane, duration);
    t.Method("Next", &kesh::Health_Quillane::Next);
}

KESH_TYPE(kesh::Logo_Quillane) {
    KESH_FIELDS(kesh::Logo_Quillane, anim, taptapLogo);
    t.Method("PlayLogo", &kesh::Logo_Quillane::PlayLogo).Method("OnComplete", &kesh::Logo_Quillane::OnComplete);
}
