#pragma once
// DragGesture: the global one-finger drag of the gesture layer. It follows the left mouse button,
// or the first touch while no button is held, and raises begin once the pointer has travelled
// `threshold` pixels from where it went down, then move on every frame it moves, and end when it
// is lifted. Positions are screen pixels (origin bottom left).

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace kesh {

class DragGesture {
public:
    DragGesture() = delete;

    // Finger position and the position where the press began.
    static inline Event<void(Vector2, Vector2)> OnDragBegin;
    // Finger position and the movement since the previous begin or move.
    static inline Event<void(Vector2, Vector2)> OnDragMove;
    // Finger position when the drag was released.
    static inline Event<void(Vector2)> OnDragEnd;

    // Travel in pixels from the press point that makes a press a drag.
    static inline float threshold = 5;

    static bool IsDragging();

private:
    friend struct EngineAccess;
    // One step of the recogniser over this frame's input; the input module runs it every frame.
    static void Internal_Update();
    // Forgets the pointer being followed and every handler.
    static void Internal_Reset();
};

}  // namespace kesh
