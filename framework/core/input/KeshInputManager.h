#pragma once
// KeshInputManager: the optional finger input layer. Once started it polls its finger source
// every frame through the frame hub and publishes finger down, up, tap, move begin, move and
// move end with the finger's index and screen position.

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "framework/core/input/BaseKeshFingerInput.h"

namespace kesh {

class KeshInputManager {
public:
    using FingerDownEventHandler = Delegate<void(int fingerIndex, Vector2 fingerPos)>;
    using FingerUpEventHandler = Delegate<void(int fingerIndex, Vector2 fingerPos)>;
    using FingerTapEventHandler = Delegate<void(int fingerIndex, Vector2 fingerPos, int tapCount)>;
    using FingerMoveEventHandler = Delegate<void(int fingerIndex, Vector2 fingerPos)>;
    using FingersUpdatedEventDelegate = Delegate<void()>;

    static inline Event<void(int, Vector2)> OnFingerDown;
    static inline Event<void(int, Vector2)> OnFingerUp;
    static inline Event<void(int, Vector2, int)> OnFingerTap;
    static inline Event<void(int, Vector2)> OnFingerMoveBegin;
    static inline Event<void(int, Vector2)> OnFingerMove;
    static inline Event<void(int, Vector2)> OnFingerMoveEnd;
    // Every finger has been updated this frame; the finger components step here.
    static inline Event<void()> OnFingersUpdated;

    static inline bool isInited = false;
    static inline std::unique_ptr<BaseKeshFingerInput> currentInput;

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

    // Back to the state before the first start, handlers dropped (between runs and tests).
    static void Internal_Reset();

private:
    static void Start(std::unique_ptr<BaseKeshFingerInput> source);
};

}  // namespace kesh
