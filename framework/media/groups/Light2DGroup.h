#pragma once
// Light2DGroup: a list of 2D lights whose intensity is set or tweened together. Each tween is a
// typed float tween (KeshTweenPro, slot floatTween) on the light's own object, started at once
// with the default ease; the caller may change it through the returned tweeners (one per light,
// in order).

#include <vector>

#include "engine/render/Light2D.h"
#include "framework/core/app/BaseObject.h"
#include "framework/tween/typed/TweenerCore.h"

namespace kesh {

class Light2DGroup : public BaseObject {
    KESH_OBJECT(Light2DGroup, BaseObject)
public:
    using Tweens = std::vector<KeshGame::Tween::FloatTweener*>;

    std::vector<Ptr<Light2D>> light2DList;

    // Refills the list with every light on this object and its descendants, inactive ones included.
    void SetLightList();
    void SetIntensityLight(float Intensity);

    // From 0 to each light's current intensity, or with Reverse from it to 0.
    Tweens KeshTweenIntensityLight(float duration, bool Reverse);
    // Light i from fromValue[i] to toValue[i]; both must be at least as long as the list.
    Tweens TweenIntensityLight(float duration, const std::vector<float>& fromValue, const std::vector<float>& toValue);
    // From each light's current intensity to 1, or with Reverse to 0.
    Tweens TweenIntensityLights(float duration, bool Reverse);

private:
    // A tween of `light`'s intensity; none for a missing light.
    static KeshGame::Tween::FloatTweener* TweenLight(Light2D* light, float duration, float from, float to);
};

}  // namespace kesh
