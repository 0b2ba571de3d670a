#pragma once
// DOTimer: a one-shot timer on the general tween library: a float tween from 0 to 1 over the
// duration, whose completion calls the callback. It follows the library's time scale and pause
// rules and cannot be cancelled.

#include <functional>

namespace kesh {

class DOTimer {
public:
    static void Timer(float duration, std::function<void()> onComplete);
};

}  // namespace kesh
