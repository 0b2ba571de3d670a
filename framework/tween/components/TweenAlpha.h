#pragma once
// TweenAlpha: tweens one alpha on the tweener's Target, chosen from what the object carries
// (groups, skeletons, canvas group, images, sprite, material); ITweenAlpha lets other
// components take the alpha over.

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/tween/components/ComponentTween.h"

namespace kesh {

// An alpha of its own that an alpha tween writes instead of the object's.
class ITweenAlpha {
public:
    virtual ~ITweenAlpha() = default;
    virtual float Alpha() = 0;
    virtual void SetAlpha(float value) = 0;
};

// Implemented by the renderer-group and canvas-group wrapper components (KeshRendererGroup,
// KeshCanvasGroup), which an alpha tween prefers to every other alpha on its target.
class IAlphaGroup {
public:
    enum class Kind { RendererGroup, CanvasGroupWrapper };
    virtual ~IAlphaGroup() = default;
    virtual Kind AlphaGroupKind() const = 0;
    virtual float GroupAlpha() const = 0;
    virtual void SetAlpha(float value) = 0;
};

// Implemented by KeshRendererGroup: one colour for a group of renderers.
class IColourGroup {
public:
    virtual ~IColourGroup() = default;
    virtual Color GroupColour() const = 0;
    virtual void SetColour(Color colour) = 0;
};

class TweenAlpha : public ValueTween<TweenAlpha, float, TweenLerp::Clamped> {
    KESH_OBJECT(TweenAlpha, KeshTweener)
public:
    TweenAlpha() : ValueTween(1) {}

    bool mCached = false;
    Ptr<Material> mMat;
    Ptr<SpriteRenderer> mSr;
    Ptr<CanvasGroup> mCanvasGroup;
    Ptr<Image> mImage;
    Ptr<RawImage> mRawImage;
    Ptr<Component> mKeshCanvasGroup;
    Ptr<Component> mKeshRendererGroup;
    Ptr<SkeletonGraphic> mGraphic;
    Ptr<WorldSkeleton> mAnimation;

    // None here; alpha tweens of other components return the object that owns their alpha.
    virtual ITweenAlpha* iTween() { return nullptr; }
    virtual float Alpha() { return value(); }
    virtual void SetAlpha(float v) { SetValue(v); }

    float value();
    void SetValue(float v);

private:
    void Cache();
    static IAlphaGroup* Group(const Ptr<Component>& component) { return dynamic_cast<IAlphaGroup*>(component.get()); }
};

}  // namespace kesh
