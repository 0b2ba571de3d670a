#pragma once
// Raycasters find what lies under a screen point. BaseRaycaster is what the event system asks;
// Physics2DRaycaster gives world objects with 2D colliders pointer events.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventData.h"

namespace kesh {

class BaseRaycaster : public MonoBehaviour {
    KESH_OBJECT(BaseRaycaster, MonoBehaviour)
public:
    // Appends hits under `eventData.position`, topmost first within this raycaster.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // Ordering between raycasters: higher first (overlay canvases above world objects).
    virtual int sortOrderPriority() const { return 0; }
    virtual int renderOrderPriority() const { return 0; }

    void OnEnable() override;
    void OnDisable() override;

    // Every active, enabled raycaster, in enable order.
    static std::vector<BaseRaycaster*> All();
};

// World picking for 2D colliders, through the point query the physics layer installs (without
// one, nothing in the world is hit).
class Physics2DRaycaster : public BaseRaycaster {
    KESH_OBJECT(Physics2DRaycaster, BaseRaycaster)
public:
    int eventMask = -1;  // layer mask
    int sortingOrder = 0;

    struct Hit {
        GameObject* gameObject = nullptr;
        float distance = 0;
        int sortingLayer = 0, sortingOrder = 0;
        Vector3 point;
    };
    // Objects whose colliders contain the world point, nearest or topmost first.
    using PointQuery = std::function<std::vector<Hit>(Vector2 worldPoint, int layerMask)>;
    static void SetPointQuery(PointQuery query);
    static const PointQuery& CurrentPointQuery();
    // Screen pixels to world (the main camera's conversion); identity until a camera installs one.
    using ScreenToWorld = std::function<Vector2(Vector2 screenPoint)>;
    static void SetScreenToWorld(ScreenToWorld convert);
    static Vector2 ScreenToWorldPoint(Vector2 screenPoint);

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    int sortOrderPriority() const override { return -1000; }
};

}  // namespace kesh
