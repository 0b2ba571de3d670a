#pragma once
// TweenFill: tweens the fill amount of its own image (clamped interpolation).

#include "engine/ui/Graphic.h"
#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenFill : public ValueTween<TweenFill, float, TweenLerp::Clamped> {
    KESH_OBJECT(TweenFill, KeshTweener)
public:
    TweenFill() : ValueTween(1) {}
    bool mCached = false;
    Ptr<Image> mImage;

    Image* image() {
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
        mImage->SetVerticesDirty();
    }
};

}  // namespace kesh
