/*
 * Sets the intensity of a stored list of lights, at once or through one float tween for each
 * light. The three public tween methods differ only in the start and end values they choose;
 * TweenLight creates the tween, whose setter writes the intensity.
 */
#include "framework/media/groups/Light2DGroup.h"

#include "engine/core/Debug.h"
#include "framework/tween/typed/KeshTweenPro.h"

namespace kesh {

using KeshGame::Tween::FloatTweener;
using KeshGame::Tween::KeshTweenPro;
using KeshGame::Tween::TweenClassType;

void Light2DGroup::SetLightList() {
    light2DList.clear();
    for (Light2D* light : gameObject()->GetComponentsInChildren<Light2D>(true)) light2DList.emplace_back(light);
}

void Light2DGroup::SetIntensityLight(float Intensity) {
    for (auto& light : light2DList)
        if (light) light->intensity = Intensity;
}

FloatTweener* Light2DGroup::TweenLight(Light2D* light, float duration, float from, float to) {
    if (!light) return nullptr;
    // The setter runs long after this call returns, so it holds a Ptr and tests it on each step; a
    // light that has gone missing by then is skipped.
    Ptr<Light2D> target(light);
    return KeshTweenPro::To(
        light->gameObject(), duration, from, to,
        [target](float value) {
            if (target) target->intensity = value;
        },
        TweenClassType::floatTween);
}

Light2DGroup::Tweens Light2DGroup::KeshTweenIntensityLight(float duration, bool Reverse) {
    Tweens out;
    for (auto& light : light2DList) {
        // The intensity is read at the moment of the call. A light at 0.8 runs from 0 to 0.8, or
        // with Reverse from 0.8 to 0. A missing light still adds a null entry, which keeps the
        // result aligned with light2DList.
        float current = light ? light->intensity : 0;
        out.push_back(Reverse ? TweenLight(light.get(), duration, current, 0) : TweenLight(light.get(), duration, 0, current));
    }
    return out;
}

Light2DGroup::Tweens Light2DGroup::TweenIntensityLight(float duration, const std::vector<float>& fromValue,
                                                       const std::vector<float>& toValue) {
    Tweens out;
    // Checked before any tween starts, so it is all or nothing: 3 lights with 2 start values give
    // an empty result. Surplus values are ignored.
    if (fromValue.size() < light2DList.size() || toValue.size() < light2DList.size()) {
        Debug::LogError("Light2DGroup: fewer tween values than lights");
        return out;
    }
    for (size_t i = 0; i < light2DList.size(); ++i) out.push_back(TweenLight(light2DList[i].get(), duration, fromValue[i], toValue[i]));
    return out;
}

Light2DGroup::Tweens Light2DGroup::TweenIntensityLights(float duration, bool Reverse) {
    Tweens out;
    for (auto& light : light2DList) {
        float current = light ? light->intensity : 0;
        out.push_back(TweenLight(light.get(), duration, current, Reverse ? 0.f : 1.f));
    }
    return out;
}

}  // namespace kesh

KESH_TYPE(kesh::Light2DGroup) {
    KESH_FIELDS(kesh::Light2DGroup, light2DList);
    t.Method("SetLightList", &kesh::Light2DGroup::SetLightList);
    t.Method("SetIntensityLight", &kesh::Light2DGroup::SetIntensityLight);
}
