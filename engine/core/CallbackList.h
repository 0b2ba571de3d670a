#pragma once
// CallbackList: the callbacks content binds to buttons, toggles, event triggers, animation events
// and tween-finished events. Authored calls ({target, component type, method, constant argument})
// run through the method registry; code adds its own listeners beside them.
//
// In content: [{"target": {"ref": 4}, "type": "Door", "method": "Open", "arg": 2}, ...]
// "dynamic": true passes the event's own argument instead of the constant.

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

struct AuthoredCall {
    Ptr<Object> target;
    std::string type;
    std::string method;
    Json arg;
    // The constant argument of a method that takes an object ("objectArg" in content).
    Ptr<Object> objectArg;
    bool dynamic = false;

    // Calls it with `eventArg` when dynamic, else with its constant; false (and an error) when
    // the target, type or method is unknown.
    bool Call(const MethodArg& eventArg = {}) const;
};

template <class T>
MethodArg ToMethodArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return value;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return static_cast<int>(value);
    else if constexpr (std::is_floating_point_v<T>) return static_cast<float>(value);
    else if constexpr (std::is_convertible_v<T, std::string>) return std::string(value);
    else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) return value;
    else return {};
}

template <class... Args>
class CallbackList {
public:
    std::vector<AuthoredCall> calls;
    Event<void(Args...)> listeners;

    void AddListener(Delegate<void(Args...)> d) { listeners.Add(std::move(d)); }
    void RemoveListener(const Delegate<void(Args...)>& d) { listeners.Remove(d); }
    void RemoveAllListeners() { listeners.Clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(calls.size()); }

    void Invoke(Args... args) const {
        MethodArg eventArg;
        if constexpr (sizeof...(Args) == 1) ((eventArg = ToMethodArg(args)), ...);
        auto snapshot = calls;
        for (const auto& c : snapshot) c.Call(eventArg);
        listeners.Invoke(args...);
    }
};

void ReadAuthoredCalls(std::vector<AuthoredCall>& out, const Json& j, ReadContext& ctx);
Json WriteAuthoredCalls(const std::vector<AuthoredCall>& calls, WriteContext& ctx);

template <class... Args>
struct Serializer<CallbackList<Args...>> {
    static void Read(CallbackList<Args...>& out, const Json& j, ReadContext& ctx) { ReadAuthoredCalls(out.calls, j, ctx); }
    static Json Write(const CallbackList<Args...>& v, WriteContext& ctx) { return WriteAuthoredCalls(v.calls, ctx); }
};

}  // namespace kesh
