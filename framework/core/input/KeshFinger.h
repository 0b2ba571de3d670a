#pragma once
// KeshFinger: one finger slot of the finger input layer (a touch finger id or a mouse button),
// with the phase machine that turns the raw phases of a source into clean press cycles.

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

enum class FingerPhase { None = 0, Began = 1, Moved = 2, Stationary = 3, Ended = 4 };

class KeshFinger {
public:
    using OnFingerEvent = Delegate<void(KeshFinger*)>;

    // Raised by PostUpdate on the frame the finger went down or up.
    Event<void(KeshFinger*)> OnDown;
    Event<void(KeshFinger*)> OnUp;

    explicit KeshFinger(int fingerIndex) : index(fingerIndex) {}

    int Index() const { return index; }
    bool WasDown() const { return wasDown; }
    bool IsDown() const { return isDown; }
    float StarTime() const { return startTime; }
    Vector2 Position() const { return position; }
    FingerPhase Phase() const { return phase; }
    Vector2 StartPosition() const { return startPos; }
    Vector2 PreviousPosition() const { return prevPos; }
    Vector2 DeltaPosition() const { return deltaPos; }

    // Feeds this frame's raw phase and position; impossible transitions are corrected or skipped
    // with a warning.
    void UpdatePhase(FingerPhase newPhase, Vector2 newPos);
    // Raises OnDown or OnUp when the pressed state changed since the previous frame.
    void PostUpdate();

    int index;
    bool wasDown = false;
    bool isDown = false;
    // Game time of the last Began.
    float startTime = 0;
    FingerPhase phase = FingerPhase::None;
    Vector2 position;
    Vector2 startPos;
    Vector2 prevPos;
    Vector2 deltaPos;

private:
    void MovePosition(FingerPhase newPhase, Vector2 newPos);
    void WarnInvalid(FingerPhase newPhase) const;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::FingerPhase, "None", "Began", "Moved", "Stationary", "Ended")
