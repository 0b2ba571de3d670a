#include "engine/render/Light2D.h"

#include <algorithm>

KESH_ENUM_NAMES(kesh::Light2DType, "Parametric", "Freeform", "Sprite", "Point", "Global")

KESH_TYPE(kesh::Light2D) {
    t.Field("lightType", &kesh::Light2D::lightType);
    t.Field("color", &kesh::Light2D::color);
    t.Field("intensity", &kesh::Light2D::intensity);
    t.Field("pointLightInnerRadius", &kesh::Light2D::pointLightInnerRadius);
    t.Field("pointLightOuterRadius", &kesh::Light2D::pointLightOuterRadius);
    t.Field("falloffIntensity", &kesh::Light2D::falloffIntensity);
    t.Field("shadowIntensity", &kesh::Light2D::shadowIntensity);
    t.Field("lightCookieSprite", &kesh::Light2D::lightCookieSprite);
    t.Field("targetSortingLayers", &kesh::Light2D::targetSortingLayers);
}

KESH_TYPE(kesh::Volume) {
    t.Field("isGlobal", &kesh::Volume::isGlobal);
    t.Field("weight", &kesh::Volume::weight);
    t.Field("priority", &kesh::Volume::priority);
    t.Field("bloomIntensity", &kesh::Volume::bloomIntensity);
    t.Field("bloomThreshold", &kesh::Volume::bloomThreshold);
    t.Field("bloomTint", &kesh::Volume::bloomTint);
}

namespace kesh {

namespace {
// Never destroyed: lights can outlive static destruction at program exit.
template <class T>
std::vector<T*>& RegistryOf() {
    static auto* all = new std::vector<T*>();
    return *all;
}
}  // namespace

Light2D::Light2D() { RegistryOf<Light2D>().push_back(this); }
Light2D::~Light2D() { std::erase(RegistryOf<Light2D>(), this); }
const std::vector<Light2D*>& Light2D::All() { return RegistryOf<Light2D>(); }

Volume::Volume() { RegistryOf<Volume>().push_back(this); }
Volume::~Volume() { std::erase(RegistryOf<Volume>(), this); }
const std::vector<Volume*>& Volume::All() { return RegistryOf<Volume>(); }

}  // namespace kesh
