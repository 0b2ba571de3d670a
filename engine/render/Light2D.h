#pragma once
// Light2D: a global light or a point (or sprite-shaped) light with colour and intensity; the
// renderer multiplies lit sprites by the sum of the lights reaching them. With no light in the
// loaded scenes nothing is lit and sprites show their own colours.
// Volume: post-processing settings with a weight; bloom brightens what is above its threshold.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace kesh {

enum class Light2DType { Parametric, Freeform, Sprite, Point, Global };

class Light2D : public Behaviour {
    KESH_OBJECT(Light2D, Behaviour)
public:
    Light2D();
    ~Light2D() override;

    Light2DType lightType = Light2DType::Point;
    Color color = Color::white();
    float intensity = 1;
    float pointLightInnerRadius = 0, pointLightOuterRadius = 1;
    float falloffIntensity = 0.5f;
    float shadowIntensity = 0;  // stored; the 2D renderer casts no shadows
    Ptr<Sprite> lightCookieSprite;
    // Sorting layers it lights; empty: all.
    std::vector<std::string> targetSortingLayers;

    static const std::vector<Light2D*>& All();
};

class Volume : public Behaviour {
    KESH_OBJECT(Volume, Behaviour)
public:
    Volume();
    ~Volume() override;

    bool isGlobal = true;
    float weight = 1;
    float priority = 0;
    float bloomIntensity = 0;
    float bloomThreshold = 0.9f;
    Color bloomTint = Color::white();

    static const std::vector<Volume*>& All();
};

}  // namespace kesh
