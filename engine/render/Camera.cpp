/*
 * Keeps a registry of live cameras and converts points between world, screen and viewport space.
 * AllCameras filters and sorts the registry, and main searches that result. The conversions rest
 * on pixelRect, worked out on each call from the normalised rect and the current display size, so
 * a resized display needs no update here.
 */
#include "engine/render/Camera.h"
#include "engine/core/EngineAccess.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screenshot.h"

KESH_ENUM_NAMES(kesh::CameraClearFlags, "Skybox", "SolidColor", "Depth", "Nothing")

KESH_TYPE(kesh::Camera) {
    KESH_FIELDS(kesh::Camera, orthographic, orthographicSize, fieldOfView, backgroundColor, clearFlags, cullingMask, rect, depth,
                depthTextureMode);
}

namespace kesh {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }
// Without this, AllCameras would dereference a dangling pointer.
Camera::~Camera() { std::erase(Registry(), this); }
const std::vector<Camera*>& Camera::Internal_All() { return Registry(); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    AllCameras(out);
    return out;
}

// Only a strictly smaller depth moves forward, so equal depths stay in construction order: 2, 0, 2
// becomes 0, 2, 2 with the two 2s as they were.
void Camera::AllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled() && !EngineAccess::TemplateFlag(c->gameObject())) out.push_back(c);
    // Stable insertion by depth: a few cameras, and no buffer to allocate.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

// With several tagged cameras the lowest depth wins, because the list is already sorted.
Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Rect Camera::pixelRect() const {
    float W = static_cast<float>(Display::width()), H = static_cast<float>(Display::height());
    // Clamping the edges, not the width, crops a viewport that hangs off the display: x = -0.5
    // with width 1 leaves edges 0 and 0.5.
    float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    float x1 = std::clamp(rect.xMax(), 0.f, 1.f), y1 = std::clamp(rect.yMax(), 0.f, 1.f);
    return Rect::MinMax(x0 * W, y0 * H, x1 * W, y1 * H);
}

void Camera::SetPixelRect(Rect pixels) {
    float W = static_cast<float>(Display::width()), H = static_cast<float>(Display::height());
    // A display without size would mean dividing by zero, so rect keeps its old value.
    if (W <= 0 || H <= 0) return;
    rect = {pixels.x / W, pixels.y / H, pixels.width / W, pixels.height / H};
}

float Camera::ViewportAspect() const {
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.f;
}

float Camera::aspect() const { return aspectOverride > 0 ? aspectOverride : ViewportAspect(); }

float Camera::PixelsPerUnit() const {
    // The floor keeps the division below finite for a zero or negative size.
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return pixelRect().height / (2 * size);
}

Rect Camera::WorldViewRect() const {
    Vector3 c = transform()->position();
    float h = orthographicSize, w = orthographicSize * ViewportAspect();
    return Rect::MinMax(c.x - w, c.y - h, c.x + w, c.y + h);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect p = pixelRect();
    Vector3 c = transform()->position();
    float ppu = PixelsPerUnit();
    // In a full 1920 x 1080 viewport at 100 pixels per unit, a point one unit right of the camera
    // lands at x = 960 + 100 = 1060.
    return {p.x + p.width / 2 + (world.x - c.x) * ppu, p.y + p.height / 2 + (world.y - c.y) * ppu, world.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect p = pixelRect();
    Vector3 c = transform()->position();
    float ppu = PixelsPerUnit();
    return {c.x + (screen.x - p.x - p.width / 2) / ppu, c.y + (screen.y - p.y - p.height / 2) / ppu, c.z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = pixelRect();
    return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }
Vector3 Camera::WorldToViewportPoint(Vector3 w) const { return ScreenToViewportPoint(WorldToScreenPoint(w)); }

}  // namespace kesh
