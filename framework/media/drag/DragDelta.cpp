/*
 * Forwards drag and pointer input to callback lists after the base handler has run. The two timed
 * classes open their window when a drag begins, pass on changes only while MoveCounts allows it,
 * and poll in Update for the window running out. DragTetris has no such window and reports
 * positions and left-button presses.
 */
#include "framework/media/drag/DragDelta.h"

#include "engine/time/Time.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

namespace {
// The camera plane point of a screen position.
Vector2 PlanePoint(Vector2 screen) {
    Vector3 p = KeshTool::ScreenToWorldPos(screen);
    return Vector2(p.x, p.y);
}
}  // namespace

void DragDelta::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    KeshDragInput::OnDragBeginHandle(fingerPos, startPos);
    OpenWindow();
    onDragStart.Invoke(PlanePoint(fingerPos));
}

void DragDelta::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    KeshDragInput::OnDragMoveHandle(fingerPos, delta);
    // Both ends are converted before subtracting, which turns the screen delta into a plane
    // distance and cancels the camera's own position.
    Vector2 worldDelta = PlanePoint(fingerPos) - PlanePoint(fingerPos - delta);
    if (MoveCounts()) onDragDelta.Invoke(worldDelta);
}

void DragDelta::OnDragEndHandle(Vector2 fingerPos) {
    KeshDragInput::OnDragEndHandle(fingerPos);
    onDragEnd.Invoke(fingerPos);
}

void DragDelta::Update() {
    // The zero vector carries no information; the call itself is the signal.
    if (WindowRanOut()) onDragTimeOver.Invoke(Vector2(0, 0));
}

void DragAroundRotate::OnDragAngleBeginHandle(float angle, int count) {
    KeshDragAround::OnDragAngleBeginHandle(angle, count);
    OpenWindow();
    onDragStart.Invoke(angle);
}

// A move from 350 to 10 degrees therefore reports -340, not 20, and listeners have to allow for
// that jump.
void DragAroundRotate::OnDragAngleMoveHandle(float angle, int count) {
    KeshDragAround::OnDragAngleMoveHandle(angle, count);
    // Not wrapped: a pass through 0/360 gives a difference near +-360.
    if (MoveCounts()) onDragDelta.Invoke(angle - oldAngle);
}

void DragAroundRotate::OnDragAngleEndHandle(float angle, int count) {
    KeshDragAround::OnDragAngleEndHandle(angle, count);
    onDragEnd.Invoke(angle);
}

void DragAroundRotate::Update() {
    if (WindowRanOut()) onDragTimeOver.Invoke(0.f);
}

void DragTetris::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    KeshDragInput::OnDragBeginHandle(fingerPos, startPos);
    dragStart = true;
    currentTime = deltaTime;
    onDragStart.Invoke(PlanePoint(fingerPos));
}

void DragTetris::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    KeshDragInput::OnDragMoveHandle(fingerPos, delta);
    // Moves are dropped once the object has been deactivated, even if the drag is still delivering
    // them.
    if (gameObject()->activeSelf()) onDragMove.Invoke(PlanePoint(fingerPos));
}

void DragTetris::OnPointerDown(PointerEventData& data) {
    KeshDragInput::OnPointerDown(data);
    // The base handler sees every button; only the callback is limited to the left one, and the
    // same holds for release and click.
    if (IsLeftMouse(data)) onPressDown.Invoke();
}

void DragTetris::OnPointerUp(PointerEventData& data) {
    KeshDragInput::OnPointerUp(data);
    if (IsLeftMouse(data)) onPressUp.Invoke();
}

void DragTetris::OnPointerClick(PointerEventData& data) {
    KeshDragInput::OnPointerClick(data);
    if (IsLeftMouse(data)) onClick.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::DragDelta) {
    // KESH_OBJECT names KeshDragInput as the parent, skipping the TimedDrag layer, so that layer
    // is described explicitly here.
    kesh::DescribeTimedDrag(t);
    KESH_FIELDS(kesh::DragDelta, onDragStart, onDragDelta, onDragEnd, onDragTimeOver);
}

KESH_TYPE(kesh::DragAroundRotate) {
    kesh::DescribeTimedDrag(t);
    KESH_FIELDS(kesh::DragAroundRotate, onDragStart, onDragDelta, onDragEnd, onDragTimeOver);
}

KESH_TYPE(kesh::DragTetris) {
    using T = kesh::DragTetris;
    KESH_FIELDS(T, deltaTime, onDragStart, onClick, onPressDown, onPressUp, onDragMove);
}
