#pragma once
// Drags turned into timed events. DragDelta reports world deltas of the finger during the first
// deltaTime seconds of a drag (or always without isDetla), onDragNone once the finger rests for
// pauseTime; DragAroundRotate does the same with angle differences around an anchor; DragTetris
// reports the finger's plane point at the begin and each move, and left-button presses.

#include "engine/core/CallbackList.h"
#include "framework/media/drag/KeshDragAround.h"
#include "framework/media/drag/TimedDrag.h"

namespace kesh {

class DragDelta : public TimedDrag<KeshDragInput> {
    KESH_OBJECT(DragDelta, KeshDragInput)
public:
    CallbackList<Vector2> onDragStart;
    CallbackList<Vector2> onDragDelta;
    CallbackList<Vector2> onDragEnd;
    CallbackList<Vector2> onDragTimeOver;

    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;
    void Update() override;
};

class DragAroundRotate : public TimedDrag<KeshDragAround> {
    KESH_OBJECT(DragAroundRotate, KeshDragAround)
public:
    CallbackList<float> onDragStart;
    CallbackList<float> onDragDelta;
    CallbackList<float> onDragEnd;
    CallbackList<float> onDragTimeOver;

    void OnDragAngleBeginHandle(float angle, int count) override;
    void OnDragAngleMoveHandle(float angle, int count) override;
    void OnDragAngleEndHandle(float angle, int count) override;
    void Update() override;
};

class DragTetris : public KeshDragInput {
    KESH_OBJECT(DragTetris, KeshDragInput)
public:
    float deltaTime = 0.5f;
    CallbackList<Vector2> onDragStart;
    float currentTime = 0;
    bool dragStart = false;
    CallbackList<> onClick;
    CallbackList<> onPressDown;
    CallbackList<> onPressUp;
    CallbackList<Vector2> onDragMove;

    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh
