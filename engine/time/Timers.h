#pragma once
// Timers: timed calls by method name (Invoke, InvokeRepeating) in game time. A call never runs
// inside the call that scheduled it: entries added during a pass wait for the next pass.

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace kesh {

class Reflectable;

class Timers {
public:
    // `rate` < 0 for a single call.
    static void Add(Ptr<Object> target, std::string_view method, float delay, float rate = -1);
    static void Cancel(const Object* target);
    static void Cancel(const Object* target, std::string_view method);
    static bool IsPending(const Object* target);
    static bool IsPending(const Object* target, std::string_view method);
    static int PendingCount();

private:
    friend struct EngineAccess;
    static void Internal_Tick();
    static void Internal_Clear();
};

}  // namespace kesh
