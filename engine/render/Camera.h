#pragma once
// Camera: an orthographic view of the play plane (z = 0) drawn into a viewport of the screen.
// Screen points are design pixels from the lower-left corner; 100 pixels per world unit when the
// orthographic size is half the design height over 100 (5.4 at 1080 pixels).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Matrix.h"

namespace kesh {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
    KESH_OBJECT(Camera, Behaviour)
public:
    Camera();
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5.4f;
    float fieldOfView = 60;  // stored; drawing is orthographic
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = -1;      // bit per object layer
    Rect rect{0, 0, 1, 1};     // normalised viewport
    float depth = 0;           // lower draws first
    int depthTextureMode = 0;  // DepthTextureMode bits; stored, the 2D renderer keeps no depth

    // The first enabled camera tagged "MainCamera", else null.
    static Camera* main();
    // Enabled cameras of active objects, by depth.
    static std::vector<Camera*> allCameras();
    // The same into `out` (its buffer kept).
    static void AllCameras(std::vector<Camera*>& out);
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    Rect pixelRect() const;
    // Places the viewport in screen pixels (stored as the normalised `rect`).
    void SetPixelRect(Rect pixels);
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    // The viewport's width over its height, or the aspect set last. A set aspect is reported
    // only; drawing keeps square pixels.
    float aspect() const;
    void SetAspect(float value) { aspectOverride = value; }
    void ResetAspect() { aspectOverride = 0; }
    // The world rectangle it sees on the play plane.
    Rect WorldViewRect() const;
    float PixelsPerUnit() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    bool SeesLayer(int objectLayer) const { return MaskSeesLayer(cullingMask, objectLayer); }
    static bool MaskSeesLayer(int mask, int objectLayer) { return (mask & (1 << (objectLayer & 31))) != 0; }

private:
    friend struct EngineAccess;
    static const std::vector<Camera*>& Internal_All();

private:
    float ViewportAspect() const;
    float aspectOverride = 0;  // 0: none set
};

}  // namespace kesh
