#pragma once
// TimedDrag: the timing state the timed drags share. A window of deltaTime seconds opens when a
// drag begins; moves inside it (every move without isDetla) are reported, and DragPause runs once
// the finger rests for pauseTime.

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace kesh {

template <class Base>
class TimedDrag : public Base {
public:
    bool isDetla = true;
    float deltaTime = 0.5f;
    float pauseTime = 0.2f;
    CallbackList<> onDragNone;
    float currentTime = 0;
    bool dragStart = false;

    void DragPause() { onDragNone.Invoke(); }

protected:
    void OpenWindow() {
        dragStart = true;
        currentTime = deltaTime;
    }
    // Restarts the wait for a rest; true when this move is reported.
    bool MoveCounts() {
        this->CancelInvoke("DragPause");
        this->Invoke("DragPause", pauseTime);
        return this->gameObject()->activeSelf() && ((currentTime > 0 && dragStart) || !isDetla);
    }
    // Counts the window down; true when it ran out in this frame.
    bool WindowRanOut() {
        if (!isDetla || currentTime <= 0 || !dragStart) return false;
        currentTime -= Time::deltaTime();
        if (currentTime > 0) return false;
        dragStart = false;
        return true;
    }
};

// Registers the timing fields a timed drag saves and its rest call.
template <class T>
void DescribeTimedDrag(TypeBuilder<T>& t) {
    KESH_FIELDS(T, isDetla, deltaTime, pauseTime, onDragNone);
    t.Method("DragPause", &T::DragPause);
}

}  // namespace kesh
