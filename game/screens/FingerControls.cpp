/*
 * Turns drag gestures into game events. FingerScrollCtl adds up the movement of a drag, reports
 * vertical swipes measured against the screen height and passes the drag on to a centring scroll
 * view while scrolling is allowed. FingerDrag subscribes to the global drag gesture while enabled
 * and reports movement in world units, optionally only during a limited time after the drag began.
 */
#include "game/screens/FingerControls.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/DragGesture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/util/KeshTool.h"
#include "game/screens/PropItems.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/ScrollRectOnCenter.h"

namespace kesh {

// ---- FingerScrollCtl -----------------------------------------------------------------------------

void FingerScrollCtl::OnEnable() {
    float height = static_cast<float>(Screen::height());
    if (Canvas* canvas = gameObject()->GetComponentInParent<Canvas>(true))
        if (auto* rect = dynamic_cast<RectTransform*>(canvas->rootCanvas()->transform()); rect && rect->rect().height > 0)
            height = rect->rect().height;
    // One hundredth of the height, so that dividing by it in VerticalSwipe gives percent: at a
    // height of 1920 this is 19.2, and a drag of 384 counts as 20.
    screenHeight = height / 100;
}

// Gestures count only with no window open, no prop being dragged and the game accepting control.
bool FingerScrollCtl::CheckListenStatus() const {
    const UI_PropItemManager* bar = UI_PropItemManager::Current();
    const bool propDrag = bar && bar->isDraging;
    return GUIControl::CurrentWindowList().empty() && !propDrag && VellicorGameManager::Controllable();
}

void FingerScrollCtl::OnDragBegin(Vector2) {
    if (!CheckListenStatus()) return;
    isDrag = true;
    currentDragDelta = {};
    if (VellicorGameManager::ScrollDragable() && scrollRectCenter) scrollRectCenter->OnBeginDrag();
}

void FingerScrollCtl::OnDragMove(Vector2 delta) {
    // A move without an accepted begin is ignored, for example when a window was open as the
    // finger went down.
    if (!CheckListenStatus() || !isDrag) return;
    currentDragDelta = currentDragDelta + delta;
    VerticalSwipe();
    if (VellicorGameManager::ScrollDragable() && scrollRectCenter) scrollRectCenter->OnDrag(delta);
}

void FingerScrollCtl::OnDragEnd(Vector2) {
    if (!CheckListenStatus()) return;
    // Must come before the reset, which clears the distance it measures.
    VerticalSwipe();
    ValueReset();
    if (VellicorGameManager::ScrollDragable() && scrollRectCenter) scrollRectCenter->OnEndDrag();
}

// Works on the total since the drag began and runs on every move and at the end, so listeners may
// be called several times in one drag. Only the downward swipe also demands little sideways
// travel.
void FingerScrollCtl::VerticalSwipe() {
    if (screenHeight <= 0) return;
    const float ratio = currentDragDelta.y / screenHeight;
    const bool ready = VellicorGameManager::gameViewInitialized();
    if (ratio >= scrollDragPercentage && ready) onSwipeUp.Invoke();
    if (std::fabs(currentDragDelta.x) < xSwipeDownThreshold && ratio <= -scrollDragPercentage && ready) onSwipeDown.Invoke();
}

void FingerScrollCtl::ValueReset() {
    isDrag = false;
    currentDragDelta = {};
}

// ---- FingerDrag ----------------------------------------------------------------------------------

void FingerDrag::OnEnable() {
    // OnDisable builds the same three delegates to take them off again, so the two lists must stay
    // in step.
    DragGesture::OnDragBegin().Add(Delegate<void(Vector2, Vector2)>(this, &FingerDrag::OnGestureDragBegin));
    DragGesture::OnDragMove().Add(Delegate<void(Vector2, Vector2)>(this, &FingerDrag::OnGestureDragMove));
    DragGesture::OnDragEnd().Add(Delegate<void(Vector2)>(this, &FingerDrag::OnGestureDragEnd));
}

void FingerDrag::OnDisable() {
    DragGesture::OnDragBegin().Remove(Delegate<void(Vector2, Vector2)>(this, &FingerDrag::OnGestureDragBegin));
    DragGesture::OnDragMove().Remove(Delegate<void(Vector2, Vector2)>(this, &FingerDrag::OnGestureDragMove));
    DragGesture::OnDragEnd().Remove(Delegate<void(Vector2)>(this, &FingerDrag::OnGestureDragEnd));
}

void FingerDrag::OnGestureDragBegin(Vector2 fingerPos, Vector2) {
    dragStart = true;
    // `deltaTime` is this component's time window in seconds, not the frame time that Update
    // subtracts.
    currentTime = deltaTime;
    onDragStart.Invoke(fingerPos);
}

void FingerDrag::OnGestureDragMove(Vector2 fingerPos, Vector2 delta) {
    const Camera* through = camera ? camera.get() : Camera::main();
    Vector3 now = KeshTool::ScreenToWorldPos(fingerPos, through);
    // Both ends of the step are converted and then subtracted, which gives the movement in world
    // units.
    Vector3 before = KeshTool::ScreenToWorldPos(fingerPos - delta, through);
    if (!gameObject()->activeInHierarchy()) return;
    // With `isDetla` off every move is reported; with it on, only those made before the window
    // runs out.
    if ((currentTime > 0 && dragStart) || !isDetla) onDragDelta.Invoke({now.x - before.x, now.y - before.y});
}

void FingerDrag::OnGestureDragEnd(Vector2 fingerPos) { onDragEnd.Invoke(fingerPos); }

// A window of 0.25 s at 0.1 s a frame ends on the third frame, and clearing `dragStart` limits the
// event to one per drag. Lifting the finger does not stop the countdown, so onDragTimeOver can
// come after onDragEnd.
void FingerDrag::Update() {
    if (!isDetla || !dragStart || currentTime <= 0) return;
    currentTime -= Time::deltaTime();
    if (currentTime > 0) return;
    dragStart = false;
    onDragTimeOver.Invoke({0, 0});
}

}  // namespace kesh

KESH_TYPE(kesh::FingerScrollCtl) {
    using kesh::FingerScrollCtl;
    KESH_FIELDS(FingerScrollCtl, scrollDragPercentage, xSwipeDownThreshold, onSwipeUp, onSwipeDown, scrollRectCenter);
    t.Method("OnDragBegin", &FingerScrollCtl::OnDragBegin)
        .Method("OnDragMove", &FingerScrollCtl::OnDragMove)
        .Method("OnDragEnd", &FingerScrollCtl::OnDragEnd);
}

KESH_TYPE(kesh::FingerDrag) {
    using kesh::FingerDrag;
    KESH_FIELDS(FingerDrag, camera, isDetla, deltaTime, onDragStart, onDragDelta, onDragEnd, onDragTimeOver);
}
