#pragma once
// KeshInputManager: the optional finger input layer. Once started it polls its finger source
// every frame through the frame hub and publishes finger down, up, tap, move begin, move and
// move end with the finger's index and screen position.

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/RunState.h"
#include "framework/core/input/BaseKeshFingerInput.h"

namespace kesh {

class KeshInputManager {
public:
    using FingerDownEventHandler = Delegate<void(int fingerIndex, Vector2 fingerPos)>;
    using FingerUpEventHandler = Delegate<void(int fingerIndex, Vector2 fingerPos)>;
    using FingerTapEventHandler = Delegate<void(int fingerIndex, Vector2 fingerPos, int tapCount)>;
    using FingerMoveEventHandler = Delegate<void(int fingerIndex, Vector2 fingerPos)>;
    using FingersUpdatedEventDelegate = Delegate<void()>;

    static Event<void(int, Vector2)>& OnFingerDown() { return Run().OnFingerDown; }
    static Event<void(int, Vector2)>& OnFingerUp() { return Run().OnFingerUp; }
    static Event<void(int, Vector2, int)>& OnFingerTap() { return Run().OnFingerTap; }
    static Event<void(int, Vector2)>& OnFingerMoveBegin() { return Run().OnFingerMoveBegin; }
    static Event<void(int, Vector2)>& OnFingerMove() { return Run().OnFingerMove; }
    static Event<void(int, Vector2)>& OnFingerMoveEnd() { return Run().OnFingerMoveEnd; }
    // Every finger has been updated this frame; the finger components step here.
    static Event<void()>& OnFingersUpdated() { return Run().OnFingersUpdated; }

    static bool& isInited() { return Run().isInited; }
    static std::unique_ptr<BaseKeshFingerInput>& currentInput() { return Run().currentInput; }

    // Starts the layer once: the touch source on mobile platforms, the mouse elsewhere.
    static void Init();
    // Starts the layer once with the given source (platform layers and tests pick their own); a start
    // after Destroy resumes the first source.
    static void Init(std::unique_ptr<BaseKeshFingerInput> source);
    static void InitInput();
    // Stops the poll; the source, its fingers and every handler stay.
    static void Destroy();
    static void OnUpdateHandle();

    static void DoFingerDownEvent(int fingerIndex, Vector2 fingerPos);
    static void DoFingerUpEvent(int fingerIndex, Vector2 fingerPos);
    static void DoFingerTapEvent(int fingerIndex, Vector2 fingerPos, int tapCount);
    static void DoFingerMoveBeginEvent(int fingerIndex, Vector2 fingerPos);
    static void DoFingerMoveEvent(int fingerIndex, Vector2 fingerPos);
    static void DoFingerMoveEndEvent(int fingerIndex, Vector2 fingerPos);

private:
    static void Start(std::unique_ptr<BaseKeshFingerInput> source);

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Event<void(int, Vector2)> OnFingerDown;
        Event<void(int, Vector2)> OnFingerUp;
        Event<void(int, Vector2, int)> OnFingerTap;
        Event<void(int, Vector2)> OnFingerMoveBegin;
        Event<void(int, Vector2)> OnFingerMove;
        Event<void(int, Vector2)> OnFingerMoveEnd;
        Event<void()> OnFingersUpdated;
        bool isInited = false;
        std::unique_ptr<BaseKeshFingerInput> currentInput;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
