#pragma once
// The two finger adapters of the level strip. FingerDrag hears the gesture layer's global drag
// and reports it in world units, movement only within a short window after the drag began unless
// `isDetla` is off. FingerScrollCtl takes those reports (the scene binds them), drags the strip's
// list sideways and tells swipes up and down apart.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class Camera;
class ScrollRectOnCenter;

class FingerScrollCtl : public MonoBehaviour {
    KESH_OBJECT(FingerScrollCtl, MonoBehaviour)
public:
    // Vertical drag, as a share of the screen height, that counts as a swipe.
    float scrollDragPercentage = 0.3f;
    // Largest sideways drag (drag units) that still allows a swipe down.
    float xSwipeDownThreshold = 0.3f;
    bool isDrag = false;
    Vector2 currentDragDelta;
    Vector2 beginMousePosition;
    // The root canvas height in drag units (a hundredth of its height).
    float screenHeight = 10.8f;
    CallbackList<> onSwipeUp, onSwipeDown;
    Ptr<ScrollRectOnCenter> scrollRectCenter;

    void OnEnable() override;
    void OnDragBegin(Vector2 startPosition);
    void OnDragMove(Vector2 delta);
    void OnDragEnd(Vector2 endPosition);

    bool CheckListenStatus() const;
    void VerticalSwipe();
    void ValueReset();
};

class FingerDrag : public MonoBehaviour {
    KESH_OBJECT(FingerDrag, MonoBehaviour)
public:
    // Screen to world through this camera; the main camera when none.
    Ptr<Camera> camera;
    // Movement is reported only while the window after the drag's begin is open.
    bool isDetla = true;
    float deltaTime = 0.3f;
    float currentTime = 0;
    bool dragStart = false;
    float currentDragDistance = 0;
    Vector2 beginMousePosition;
    CallbackList<Vector2> onDragStart, onDragDelta, onDragEnd, onDragTimeOver;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The gesture layer's events.
    void OnGestureDragBegin(Vector2 fingerPos, Vector2 startPos);
    void OnGestureDragMove(Vector2 fingerPos, Vector2 delta);
    void OnGestureDragEnd(Vector2 fingerPos);
};

}  // namespace kesh
