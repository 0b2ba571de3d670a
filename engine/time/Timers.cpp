#include "engine/core/EngineAccess.h"
#include "engine/time/Timers.h"

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"

namespace kesh {

namespace {
struct Entry {
    Ptr<Object> target;
    const Object* raw = nullptr;
    std::string method;
    double due = 0;
    float rate = -1;
    long long addedPass = 0;
    bool cancelled = false;
};

struct TimerState {
    std::vector<Entry> entries;
    long long pass = 0;
};

TimerState& S() {
    static TimerState s;
    return s;
}
}  // namespace

void Timers::Add(Ptr<Object> target, std::string_view method, float delay, float rate) {
    if (!target) return;
    Entry e;
    e.raw = target.get();
    e.target = target;
    e.method = std::string(method);
    e.due = EngineAccess::State<Time>().time + (delay > 0 ? delay : 0);
    e.rate = rate;
    e.addedPass = S().pass;
    S().entries.push_back(std::move(e));
}

void Timers::Cancel(const Object* target) {
    for (auto& e : S().entries)
        if (e.raw == target) e.cancelled = true;
}

void Timers::Cancel(const Object* target, std::string_view method) {
    for (auto& e : S().entries)
        if (e.raw == target && e.method == method) e.cancelled = true;
}

bool Timers::IsPending(const Object* target) {
    for (auto& e : S().entries)
        if (e.raw == target && !e.cancelled && e.target) return true;
    return false;
}

bool Timers::IsPending(const Object* target, std::string_view method) {
    for (auto& e : S().entries)
        if (e.raw == target && e.method == method && !e.cancelled && e.target) return true;
    return false;
}

int Timers::PendingCount() {
    int n = 0;
    for (auto& e : S().entries)
        if (!e.cancelled && e.target) ++n;
    return n;
}

void Timers::Internal_Tick() {
    auto& s = S();
    long long pass = ++s.pass;
    double now = EngineAccess::State<Time>().time;
    // Calls may add entries; walk by index over the entries that existed before this pass.
    size_t count = s.entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (s.entries[i].cancelled || s.entries[i].addedPass >= pass) continue;
        if (!s.entries[i].target) {
            s.entries[i].cancelled = true;
            continue;
        }
        if (s.entries[i].due > now + 1e-9) continue;
        Object* target = s.entries[i].target.get();
        std::string method = s.entries[i].method;
        if (s.entries[i].rate > 0) s.entries[i].due += s.entries[i].rate;
        else s.entries[i].cancelled = true;
        InvokeMethod(*target, method);
    }
    std::erase_if(s.entries, [](const Entry& e) { return e.cancelled || !e.target; });
}

void Timers::Internal_Clear() { S().entries.clear(); }

}  // namespace kesh
