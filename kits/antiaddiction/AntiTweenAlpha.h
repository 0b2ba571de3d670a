#pragma once
// AntiTweenAlpha: fades the alpha of the object's UI group, image, raw image, sprite or material
// from `from` to `to`; overshooting eases are clamped.

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "kits/antiaddiction/AntiTweener.h"

namespace kesh {

class AntiTweenAlpha : public AntiTweener {
    KESH_OBJECT(AntiTweenAlpha, AntiTweener)
public:
    float from = 1;
    float to = 1;

    bool mCached = false;
    Ptr<Material> mMat;
    Ptr<SpriteRenderer> mSr;
    Ptr<CanvasGroup> mCanvasGroup;
    Ptr<Image> mImage;
    Ptr<RawImage> mRawImage;

    // Fades `go` from its current alpha to `alpha`; at once when `duration` is not above 0.
    static AntiTweenAlpha* Begin(GameObject* go, float duration, float alpha);

    float value();
    void SetValue(float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void Cache();
};

}  // namespace kesh
