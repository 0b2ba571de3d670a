#pragma once
// Time: the frame clock. Game time follows the time scale (0 pauses it); unscaled time does not.
// The engine advances it once per frame; headless runs and tests use a fixed step (the fake clock).

#include "engine/core/RunState.h"

namespace kesh {

// Engine-internal clock state; doubles so long runs do not drift.
struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
    double fixedAccumulator = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    using State = TimeState;

    static float time() { return static_cast<float>(S().time); }
    static float deltaTime() {
        const State& s = S();
        return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
    }
    static float unscaledTime() { return static_cast<float>(S().unscaledTime); }
    static float unscaledDeltaTime() { return S().unscaledDeltaTime; }
    static float fixedDeltaTime() { return S().fixedDeltaTime; }
    static void SetFixedDeltaTime(float v) { S().fixedDeltaTime = v; }
    static float fixedTime() { return static_cast<float>(S().fixedTime); }
    static float realtimeSinceStartup() { return static_cast<float>(S().realtime); }
    static int frameCount() { return S().frameCount; }
    static float timeScale() { return S().timeScale; }
    static void SetTimeScale(float v) { S().timeScale = v < 0 ? 0 : v; }
    static bool inFixedTimeStep() { return S().inFixedStep; }

private:
    static State& S() { return RunState::Get<State>(); }

    friend struct EngineAccess;
    static State& Internal_State() { return S(); }
    // Starts a frame of `unscaledDelta` seconds (frameCount, time and deltas).
    static void Internal_BeginFrame(float unscaledDelta, double realtimeNow);
};

}  // namespace kesh
