/*
 * Runs screen effects through a shared play, stop and finish sequence. PlayEffect stores the
 * callback and calls the subclass's OnPlayHandle; the subclass calls Finished when its fade or
 * tween reports the end, or at once when it has nothing to play. Stopping goes through
 * OnStopHandle and does not call Finished itself.
 */
#include "framework/media/effects/BaseKeshEffect.h"

#include "engine/core/Debug.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/display/CameraFade.h"
#include "framework/media/effects/KeshEffectManager.h"
#include "framework/tween/components/KeshPlayTween.h"

namespace kesh {

void BaseKeshEffect::PlayEffect(FinishHandle finish) {
    finishHandle = std::move(finish);
    OnPlayHandle();
}

void BaseKeshEffect::StopEffect() {
    OnStopHandle();
    KeshEffectManager::Internal_Stopped(this);
}

void BaseKeshEffect::CleanEffect() {
    // Dropped before the stop, so a finish raised while stopping finds no callback to run.
    finishHandle = nullptr;
    OnStopHandle();
}

void BaseKeshEffect::Finished() {
    Ptr<BaseKeshEffect> self(this);
    OnFinishHandle();
    // OnFinishHandle may destroy this effect; self is then empty and the members must not be
    // touched.
    if (!self) return;
    // A copy: the callback may play this effect again and replace it.
    if (FinishHandle finish = finishHandle) finish();
}

// ---- dark switch --------------------------------------------------------------------------------

void DarkSwithEffect::OnPlayHandle() {
    KeshManager* root = KeshManager::Current();
    if (!root || !root->GetCameraFade()) {
        Debug::LogWarning("DarkSwithEffect: 没有镜头渐变，直接结束");
        // Runs inside PlayEffect. KeshEffectManager::Play makes the effect current before it
        // plays, so even this immediate finish clears it.
        Finished();
        return;
    }
    // The fade runs on the root object and can outlast this effect, so the callback checks self
    // before using it.
    Ptr<DarkSwithEffect> self(this);
    auto done = [self] {
        if (self) self->Finished();
    };
    if (toDark)
        root->LightToDark(effectDuration, done);
    else
        root->DarkToLight(effectDuration, done);
}

void DarkSwithEffect::OnStopHandle() {
    if (KeshManager* root = KeshManager::Current()) root->StopDarkEffect();
}

// ---- hole ---------------------------------------------------------------------------------------

void HoleEffect::OnPlayHandle() {
    Show(true);
    if (!playTween) {
        Debug::LogWarning("HoleEffect: 没有设置 playTween，直接结束");
        Finished();
        return;
    }
    // The callback stays on playTween between plays, so it is added on the first play only.
    if (!addListenered) {
        addListenered = true;
        playTween->AddOnFinished(TweenCallback(this, "HoleEffect.OnTweenFinished", [self = Ptr<HoleEffect>(this)] {
            if (self) self->OnTweenFinished();
        }));
    }
    playTween->Play(isForward);
}

void HoleEffect::OnTweenFinished() { Finished(); }

void HoleEffect::OnStopHandle() {
    // Stops the tween but leaves the object shown; hiding it takes a call to Show(false).
    if (playTween) playTween->Stop(true);
}

void HoleEffect::Show(bool show) { gameObject()->SetActive(show); }

}  // namespace kesh

KESH_TYPE(kesh::BaseKeshEffect) {
    t.Method("StopEffect", &kesh::BaseKeshEffect::StopEffect);
    t.Method("CleanEffect", &kesh::BaseKeshEffect::CleanEffect);
}
KESH_TYPE(kesh::DarkSwithEffect) { KESH_FIELDS(kesh::DarkSwithEffect, effectDuration, toDark); }
KESH_TYPE(kesh::HoleEffect) { KESH_FIELDS(kesh::HoleEffect, playTween, isForward); }
