/*
 * Keeps one list of the Light2D objects and one of the Volume objects that exist: constructors
 * append, destructors erase, and All() hands out the list itself. The type tables above the lists
 * name the registered fields.
 */
#include "engine/render/Light2D.h"

#include <algorithm>

// The names stand in the order of the Light2DType enumerators.
KESH_ENUM_NAMES(kesh::Light2DType, "Parametric", "Freeform", "Sprite", "Point", "Global")

KESH_TYPE(kesh::Light2D) {
    KESH_FIELDS(kesh::Light2D, lightType, color, intensity, pointLightInnerRadius, pointLightOuterRadius, falloffIntensity, shadowIntensity,
                lightCookieSprite, targetSortingLayers);
}

KESH_TYPE(kesh::Volume) { KESH_FIELDS(kesh::Volume, isGlobal, weight, priority, bloomIntensity, bloomThreshold, bloomTint); }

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
// Returned by reference, so creating or destroying a light during a loop over it changes the
// vector being walked.
const std::vector<Light2D*>& Light2D::All() { return RegistryOf<Light2D>(); }

Volume::Volume() { RegistryOf<Volume>().push_back(this); }
Volume::~Volume() { std::erase(RegistryOf<Volume>(), this); }
const std::vector<Volume*>& Volume::All() { return RegistryOf<Volume>(); }

}  // namespace kesh
