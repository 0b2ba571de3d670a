/*
 * Fades an overlay by tweening its CanvasGroup's alpha. Each public fade records whether it ends
 * dark, activates the object and passes an end alpha to Fade; OnFadeComplete then clears the busy
 * flag, hides a cleared overlay and calls the caller back.
 */
#include "framework/core/display/CameraFade.h"

#include "engine/tweenlib/Shortcuts.h"

namespace kesh {

void CameraFade::OnReadyAwake() {
    BaseObject::OnReadyAwake();
    _canvasGroup = Ptr<CanvasGroup>(GetComponent<CanvasGroup>());
    ShowTarget(false);
}

void CameraFade::OnDestroyed() {
    BaseObject::OnDestroyed();
    if (_canvasGroup) tweenlib::Tweens::Kill(_canvasGroup.get());
    completeHandle = nullptr;
}

void CameraFade::ShowTarget(bool show) { gameObject()->SetActive(show); }

void CameraFade::DarkToLight(float seconds, CompleteHandle complete) {
    isShow = false;
    ShowTarget(true);
    Fade(0, seconds, std::move(complete));
}

void CameraFade::LightToDark(float seconds, CompleteHandle complete) {
    isShow = true;
    ShowTarget(true);
    Fade(1, seconds, std::move(complete));
}

void CameraFade::LightToHalfDark(float seconds, CompleteHandle complete) {
    // Half dark counts as dark: IsDark() is true and the overlay stays active at alpha 0.5.
    isShow = true;
    ShowTarget(true);
    Fade(0.5f, seconds, std::move(complete));
}

void CameraFade::StopEffect() {
    if (!_isBusy) return;
    _isBusy = false;
    if (_canvasGroup) tweenlib::Tweens::Kill(_canvasGroup.get());
}

void CameraFade::Fade(float endAlpha, float seconds, CompleteHandle complete) {
    completeHandle = std::move(complete);
    _isBusy = true;
    // Without a canvas group the fade ends at once, so the completion runs before this call
    // returns.
    if (!_canvasGroup) {
        OnFadeComplete();
        return;
    }
    tweenlib::Tweens::Kill(_canvasGroup.get());
    Ptr<CameraFade> self(this);
    tweenlib::DOFade(_canvasGroup.get(), endAlpha, seconds)->OnComplete([self] {
        if (self) self->OnFadeComplete();
    });
}

void CameraFade::OnFadeComplete() {
    _isBusy = false;
    // Hiding comes before the completion, because a fade started there activates the object again
    // and hiding it afterwards would undo that.
    if (!isShow) ShowTarget(false);
    // A copy: the completion may start the next fade.
    if (CompleteHandle complete = completeHandle) complete();
}

}  // namespace kesh

KESH_TYPE(kesh::CameraFade) {}
