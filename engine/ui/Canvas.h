#pragma once
// Canvas: the root of a UI hierarchy. A screen-space root canvas covers the screen: its
// rectangle is the screen size over the scale factor and its world space is screen pixels
// (origin at the lower left). A world-space canvas keeps its authored rectangle and transform.
// CanvasScaler sets the scale factor; CanvasGroup fades and gates a subtree.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kesh {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public MonoBehaviour {
    KESH_OBJECT(Canvas, MonoBehaviour)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Nested canvases draw with their root unless they override sorting.
    bool overrideSorting = false;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    float planeDistance = 100;
    Ptr<Component> worldCamera;  // a Camera, for camera-space canvases
    float referencePixelsPerUnit = 100;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The scale factor of the root canvas (set by its CanvasScaler, 1 without one).
    float scaleFactor() const;
    void SetScaleFactor(float value);
    // Sorting order that applies to this canvas: its own when root or overriding, else its parent's.
    int renderOrder() const;
    RectTransform* rectTransform() const;
    // The root canvas's rectangle in screen pixels.
    Rect pixelRect() const;

    void OnEnable() override;
    void OnDisable() override;

    // Places every screen-space root canvas over the screen (the engine calls it each frame).
    static void UpdateRootCanvases();
    // Every enabled canvas, in enable order.
    static std::vector<Canvas*> All();
    // Resizes root canvas rectangles now (after a screen size change or a scale change).
    void UpdatePlacement();

private:
    float scale = 1;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public MonoBehaviour {
    KESH_OBJECT(CanvasScaler, MonoBehaviour)
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, in between blends them on a log scale.
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    // The scale factor for a screen of this size.
    float ComputeScale(Vector2 screenSize) const;
    void Handle();
    void OnEnable() override { Handle(); }
    void OnDisable() override;
};

class CanvasGroup : public Behaviour {
    KESH_OBJECT(CanvasGroup, Behaviour)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups on `go` and its parents give, up to the first that ignores its parents.
    struct Effect {
        float alpha = 1;
        bool interactable = true, blocksRaycasts = true;
    };
    static Effect Combined(const GameObject* go);
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace")
KESH_ENUM_NAMES(kesh::ScaleMode, "ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize")
KESH_ENUM_NAMES(kesh::ScreenMatchMode, "MatchWidthOrHeight", "Expand", "Shrink")
