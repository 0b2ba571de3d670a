#pragma once
// Tweens of a skeleton's colour: the shortcuts TweenColor (all four channels) and TweenFade (alpha
// only) on the typed tweeners, and SpineTweenAlpha, the alpha-tween component that writes a world
// skeleton's alpha.

#include "engine/skeleton/WorldSkeleton.h"
#include "framework/tween/components/TweenAlpha.h"
#include "framework/tween/typed/TweenerCore.h"

namespace kesh {

class SpineShortcutExtensions {
public:
    // A colour tween (slot `color`) on the target's object; each step sets the skeleton's colour.
    static KeshGame::Tween::ColorTweener* TweenColor(Component* target, float duration, Color startValue, Color endValue);
    // A float tween (slot `alpha`); each step keeps red, green and blue and sets the alpha.
    static KeshGame::Tween::FloatTweener* TweenFade(Component* target, float duration, float startValue, float endValue);
    // The skeleton of a world skeleton or UI skeleton graphic; none before it is built.
    static skeleton::Skeleton* SkeletonOf(Component* target);
};

class SpineTweenAlpha : public TweenAlpha, public ITweenAlpha {
    KESH_OBJECT(SpineTweenAlpha, TweenAlpha)
public:
    // Found on its own object on first use.
    Ptr<WorldSkeleton> spineAnim;

    ITweenAlpha* iTween() override { return this; }
    // The skeleton's alpha; 0 without a skeleton.
    float Alpha() override;
    // Builds the skeleton first when it is not built yet.
    void SetAlpha(float value) override;

    // Gets or adds the tween on `go`, reset and enabled; a duration of 0 or less applies the end
    // at once and leaves the component disabled.
    static SpineTweenAlpha* Begin(GameObject* go, float duration, float fromAlpha, float toAlpha);

private:
    WorldSkeleton* SpineAnim();
};

}  // namespace kesh
