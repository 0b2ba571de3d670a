#pragma once
// TweenColor: tweens the colour of the first of sprite renderer, image, renderer material or 2D
// light on its own object; a light shines only while its colour is not (nearly) black.

#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenColor : public ValueTween<TweenColor, Color, TweenLerp::Clamped> {
    KESH_OBJECT(TweenColor, KeshTweener)
public:
    TweenColor() : ValueTween(Color::white()) {}

    bool mCached = false;
    Ptr<Material> mMat;
    Ptr<Light2D> mLight;
    Ptr<SpriteRenderer> mSr;
    Ptr<Image> mImage;

    // (0, 0, 0, 1) when there is nothing to colour.
    Color value();
    void SetValue(Color v);

private:
    void Cache();
};

}  // namespace kesh
