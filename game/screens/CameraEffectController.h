#pragma once
// Camera image effects that fade in and out: a controller tweens one strength value from 0 to 1
// (OpneEffect) or back (CloseEffect) and drives its image filters by it. BlurEffectController
// drives a blur and a brightness filter, MirrorEffectController a focus blur and a fish-eye.
// The filters switch on when the effect opens and off when its close tween has run.

#include "engine/render/ImageEffects.h"
#include "framework/core/app/ComponentSingleton.h"

namespace kesh {

template <class T>
class CameraEffectController : public ComponentSingleton<T> {
public:
    float value = 0;
    bool isOpen = false;

    void OpneEffect(float tweenTime) {
        if (isOpen) return;
        isOpen = true;
        TweenEffect(1, tweenTime);
        OpenAction();
    }
    void CloseEffect(float tweenTime) {
        if (!isOpen) return;
        isOpen = false;
        TweenEffect(0, tweenTime);
        this->Invoke("CloseAction", tweenTime);
    }
    // A field tween of the strength towards `tarValue`, each value reported to ChangeBlurValue.
    void TweenEffect(float tarValue, float time);

    virtual void OpenAction() {}
    virtual void CloseAction() {}
    virtual void ChangeBlurValue(float tar) { value = tar; }
};

class BlurEffectController : public CameraEffectController<BlurEffectController> {
    KESH_OBJECT(BlurEffectController, MonoBehaviour)
public:
    float blurMaxValue = 0;
    float minbrightness = 0, maxbrightness = 0;
    Ptr<BlurEffect> blur;
    Ptr<BrightnessFilter> brightness;

    void OpenAction() override { ChangeGosActive(true); }
    void CloseAction() override { ChangeGosActive(false); }
    void ChangeBlurValue(float tar) override;
    void ChangeGosActive(bool active);
};

class MirrorEffectController : public CameraEffectController<MirrorEffectController> {
    KESH_OBJECT(MirrorEffectController, MonoBehaviour)
public:
    float minFocusValue = 1, maxFocusValue = 5;
    float minFishValue = 0.5f, maxFishValue = 0.7f;
    float maxGrayValue = 0.404f;
    Ptr<FocusBlurFilter> focus;
    Ptr<FishEyeFilter> fishEye;
    // Held for the content; the controller does not drive them.
    Ptr<FullColorsFilter> fullColors;
    Ptr<HsvFilter> hsv;
    Ptr<GrayScaleFilter> grayScale;
    Ptr<BrightContrastFilter> brightContrast;

    void OpenAction() override { ChangeGosActive(true); }
    void CloseAction() override { ChangeGosActive(false); }
    void ChangeBlurValue(float tar) override;
    void ChangeGosActive(bool active);
};

}  // namespace kesh
