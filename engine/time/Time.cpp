#include "engine/time/Time.h"

namespace kesh {

void Time::Internal_BeginFrame(float unscaledDelta, double realtimeNow) {
    // The engine caps a frame at a third of a second so a stall does not run away.
    if (unscaledDelta > 0.3333f) unscaledDelta = 0.3333f;
    if (unscaledDelta < 0) unscaledDelta = 0;
    State& s = S();
    ++s.frameCount;
    s.unscaledDeltaTime = unscaledDelta;
    s.deltaTime = unscaledDelta * s.timeScale;
    s.unscaledTime += unscaledDelta;
    s.time += s.deltaTime;
    s.realtime = realtimeNow;
}

}  // namespace kesh
