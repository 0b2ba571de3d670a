#pragma once
// ServiceTimer: one-shot waits of the service kit in unscaled game time. Unlike coroutines they
// go on while their component is hidden; each wait belongs to an engine object and is dropped
// when that object is destroyed, so a late step never reaches freed memory.

#include <functional>

#include "engine/core/Object.h"

namespace kesh {

class ServiceTimer {
public:
    // Runs `work` once `seconds` have passed (at the earliest on the next frame); the id cancels it.
    static int After(const Object* owner, float seconds, std::function<void()> work);
    static void Cancel(int id);
    static int PendingCount();
};

}  // namespace kesh
