#pragma once
// DOTimer: a one-shot timer on the general tween library: a float tween from 0 to 1 over the
// duration, whose completion calls the callback. It follows the library's time scale and pause
// rules. The plain form cannot be cancelled; the owned form ends unfired when its owner is destroyed.

#include <functional>

#include "engine/core/Object.h"

namespace kesh {

class DOTimer {
public:
    static void Timer(float duration, std::function<void()> onComplete);
    static void Timer(float duration, const Object* owner, std::function<void()> onComplete);
};

}  // namespace kesh
