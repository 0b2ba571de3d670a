#pragma once
// Time: the frame clock. Game time follows the time scale (0 pauses it); unscaled time does not.
// The engine advances it once per frame; headless runs and tests use a fixed step (the fake clock).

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
    static float time() { return static_cast<float>(s.time); }
    static float deltaTime() { return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime; }
    static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
    static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
    static float fixedDeltaTime() { return s.fixedDeltaTime; }
    static void SetFixedDeltaTime(float v) { s.fixedDeltaTime = v; }
    static float fixedTime() { return static_cast<float>(s.fixedTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s.realtime); }
    static int frameCount() { return s.frameCount; }
    static float timeScale() { return s.timeScale; }
    static void SetTimeScale(float v) { s.timeScale = v < 0 ? 0 : v; }
    static bool inFixedTimeStep() { return s.inFixedStep; }

    using State = TimeState;

private:
    friend struct EngineAccess;
    static State& Internal_State() { return s; }
    // Starts a frame of `unscaledDelta` seconds (frameCount, time and deltas).
    static void Internal_BeginFrame(float unscaledDelta, double realtimeNow);
    static void Internal_Reset() { s = State{}; }

private:
    static inline State s{};
};

}  // namespace kesh
