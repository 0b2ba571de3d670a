/*
 * Maps one strength value onto the settings of image filters, and tweens that value. TweenEffect
 * is shared by both controllers and reports every step to the derived ChangeBlurValue, which
 * stores the strength and updates the filters that are set.
 */
#include "game/screens/CameraEffectController.h"

#include <algorithm>

#include "framework/tween/components/TweenField.h"

namespace kesh {

template <class T>
void CameraEffectController<T>::TweenEffect(float tarValue, float time) {
    // The cast holds because T itself derives from this template. The callback tests the pointer
    // on each step before using it.
    Ptr<T> self(static_cast<T*>(this));
    TweenField::Begin(
        this->gameObject(), time, tarValue,
        [self](float v) {
            if (self) self->ChangeBlurValue(v);
        },
        value);
    // A zero-length tween lands before its callback is set.
    if (time <= 0) ChangeBlurValue(tarValue);
}

// TweenEffect is defined in this file only, so a new controller type needs its own line here to
// link.
template class CameraEffectController<BlurEffectController>;
template class CameraEffectController<MirrorEffectController>;

void BlurEffectController::ChangeBlurValue(float tar) {
    value = tar;
    float t = std::clamp(tar, 0.f, 1.f);
    if (blur) blur->blurSpread = t * blurMaxValue;
    if (brightness) brightness->brightness = minbrightness + t * (maxbrightness - minbrightness);
}

void BlurEffectController::ChangeGosActive(bool active) {
    if (blur) blur->SetEnabled(active);
    if (brightness) brightness->SetEnabled(active);
}

void MirrorEffectController::ChangeBlurValue(float tar) {
    value = tar;
    // Only the filters see the clamped strength; value keeps the raw one. With the default ranges
    // a strength of 0.5 gives a focus size of 3 and a distortion of 0.6.
    float t = std::clamp(tar, 0.f, 1.f);
    if (focus) focus->size = minFocusValue + t * (maxFocusValue - minFocusValue);
    if (fishEye) fishEye->distortion = minFishValue + t * (maxFishValue - minFishValue);
}

void MirrorEffectController::ChangeGosActive(bool active) {
    if (focus) focus->SetEnabled(active);
    if (fishEye) fishEye->SetEnabled(active);
}

}  // namespace kesh

KESH_TYPE(kesh::BlurEffectController) {
    using T = kesh::BlurEffectController;
    KESH_FIELDS(T, value, isOpen, blurMaxValue, minbrightness, maxbrightness, blur, brightness);
    t.Method("OpneEffect", &T::OpneEffect);
    t.Method("CloseEffect", &T::CloseEffect);
    // CloseEffect asks for this method by its name string, so a rename must change both places.
    t.Method("CloseAction", &T::CloseAction);
}

KESH_TYPE(kesh::MirrorEffectController) {
    using T = kesh::MirrorEffectController;
    KESH_FIELDS(T, value, isOpen, minFocusValue, maxFocusValue, minFishValue, maxFishValue, maxGrayValue, focus, fishEye, fullColors, hsv,
                grayScale, brightContrast);
    t.Method("OpneEffect", &T::OpneEffect);
    t.Method("CloseEffect", &T::CloseEffect);
    t.Method("CloseAction", &T::CloseAction);
}
