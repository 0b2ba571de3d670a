/*
 * Moves an image's fill amount between two ends, looking the image up once and marking its mesh
 * for rebuilding on each write.
 */
#pragma once
// TweenFill: tweens the fill amount of its own image (clamped interpolation).

#include "engine/ui/Graphic.h"
#include "framework/tween/ComponentTween.h"

namespace kesh {

class TweenFill : public KeshTweener {
    KESH_OBJECT(TweenFill, KeshTweener)
public:
    float from = 1;
    float to = 1;
    bool mCached = false;
    Ptr<Image> mImage;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    Image* image() {
        // The flag is set even when no image is found, so the lookup never repeats and an image
        // added later is not noticed.
        if (!mCached) {
            mCached = true;
            mImage = Ptr<Image>(gameObject()->GetComponent<Image>());
        }
        return mImage.get();
    }
    // 1 without an image.
    float value() { return image() ? mImage->fillAmount : 1.0f; }
    void SetValue(float v) {
        if (!image()) return;
        mImage->fillAmount = v;
        // fillAmount is written as a plain field, so the graphic must be told separately that its
        // vertices are out of date.
        mImage->SetVerticesDirty();
    }

    static TweenFill* Begin(GameObject* go, float duration, float fill) { return BeginValueTween<TweenFill>(go, duration, fill); }

protected:
    // An overshooting ease stops at the end: from 0.2 to 0.8 at factor 1.1 gives 0.8, where free
    // interpolation would give 0.86.
    void OnUpdate(float factor, bool) override { SetValue(ClampedLerp(from, to, factor)); }
};

}  // namespace kesh
