#pragma once
// RealTime: the engine clock of the current frame, in seconds. The first four follow the time
// scale; the unscaled ones do not. The fixed step has one length whatever the scale.

#include "engine/time/Time.h"

namespace kesh {

class RealTime {
public:
    static float time() { return Time::time(); }
    static float deltaTime() { return Time::deltaTime(); }
    static float fixedTime() { return Time::fixedTime(); }
    static float fixedDeltaTime() { return Time::fixedDeltaTime(); }
    static float unscaledTime() { return Time::unscaledTime(); }
    static float unscaledDeltaTime() { return Time::unscaledDeltaTime(); }
    static float fixedUnscaledTime() { return Time::unscaledTime(); }
    static float fixedUnscaledDeltaTime() { return Time::fixedDeltaTime(); }
};

}  // namespace kesh
