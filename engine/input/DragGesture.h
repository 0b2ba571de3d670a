#pragma once
// DragGesture: the global one-finger drag of the gesture layer. It follows the left mouse button,
// or the first touch while no button is held, and raises begin once the pointer has travelled
// `threshold` pixels from where it went down, then move on every frame it moves, and end when it
// is lifted. Positions are screen pixels (origin bottom left).

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/RunState.h"

namespace kesh {

class DragGesture {
public:
    DragGesture() = delete;

    struct RunData {
        Event<void(Vector2, Vector2)> OnDragBegin, OnDragMove;
        Event<void(Vector2)> OnDragEnd;
        float threshold = 5;
        // The pointer being followed.
        enum class Source { None, Mouse, Touch };
        struct Follow {
            Source source = Source::None;
            int fingerId = -1;
            bool dragging = false;
            Vector2 start, last;
        } follow;
    };

    // Finger position and the position where the press began.
    static Event<void(Vector2, Vector2)>& OnDragBegin() { return Run().OnDragBegin; }
    // Finger position and the movement since the previous begin or move.
    static Event<void(Vector2, Vector2)>& OnDragMove() { return Run().OnDragMove; }
    // Finger position when the drag was released.
    static Event<void(Vector2)>& OnDragEnd() { return Run().OnDragEnd; }

    // Travel in pixels from the press point that makes a press a drag.
    static float& threshold() { return Run().threshold; }

    static bool IsDragging();

private:
    static RunData& Run() { return RunState::Get<RunData>(); }

    friend struct EngineAccess;
    // One step of the recogniser over this frame's input; the input module runs it every frame.
    static void Internal_Update();
};

}  // namespace kesh
