/*
 * Runs a two-way colour tween on an image and puts back the colour read at wake-up. The flashing_
 * flag ties the methods together: Flash sets it, and completion or Stop clears it and restores the
 * colour.
 */
#include "game/minigames/views/ResultFlash.h"

#include "engine/tweenlib/Shortcuts.h"

namespace kesh::mgview {

Image* ResultFlash::Target() const { return image ? image.get() : GetComponent<Image>(); }

void ResultFlash::OnAwake() {
    BaseObject::OnAwake();
    if (Image* target = Target()) restColor_ = target->color;
}

void ResultFlash::Flash(bool ok) {
    Image* target = Target();
    if (!target) return;
    // Restores the rest colour first, so the new pulse does not start from a half-tinted image.
    Stop();
    flashing_ = true;
    auto* tween = tweenlib::DOColor(target, ok ? okColor : failColor, duration / 2);
    // Two loops of half the duration: 0.4 seconds gives 0.2 out and 0.2 back.
    tween->SetLoops(2, tweenlib::LoopType::Yoyo);
    tween->OnComplete([self = Ptr<ResultFlash>(this)] {
        if (!self) return;
        self->flashing_ = false;
        if (Image* img = self->Target()) img->color = self->restColor_;
        self->onFinished.Invoke();
    });
}

void ResultFlash::Stop() {
    if (!flashing_) return;
    flashing_ = false;
    if (Image* target = Target()) {
        tweenlib::Tweens::Kill(target);
        target->color = restColor_;
    }
}

void ResultFlash::OnDisabled() {
    BaseObject::OnDisabled();
    Stop();
}

}  // namespace kesh::mgview

KESH_TYPE(kesh::mgview::ResultFlash) { KESH_FIELDS(kesh::mgview::ResultFlash, image, okColor, failColor, duration, onFinished); }
