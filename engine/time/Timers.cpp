/*
 * Stores calls to be made later by method name and runs the due ones in each Internal_Tick. One
 * vector owns the entries and sets the order of calls, while a map leads to a linked chain per
 * target for cancelling and asking. Cancelling only sets a flag: entries are unlinked and freed at
 * the end of a pass, so indexes and links hold while invoked methods add or cancel calls.
 */
#include "engine/core/EngineAccess.h"
#include "engine/time/Timers.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"

namespace kesh {

namespace {
// A pending call. The entries of one target are linked to each other, so that what asks about a
// target visits only its own entries.
struct Entry {
    Ptr<Object> target;
    // Key into byTarget, still usable for unlinking after the target has died; it is compared, not
    // dereferenced.
    const Object* raw = nullptr;
    std::string method;
    double due = 0;
    float rate = -1;
    long long addedPass = 0;
    bool cancelled = false;
    Entry* prevOfTarget = nullptr;
    Entry* nextOfTarget = nullptr;
};

struct TimerState {
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<const Object*, Entry*> byTarget;  // the first of each target's entries
    long long pass = 0;
};

TimerState& S() {
    static TimerState s;
    return s;
}

Entry* FirstOf(const Object* target) {
    auto it = S().byTarget.find(target);
    return it == S().byTarget.end() ? nullptr : it->second;
}

// Must run before the entry is freed. A first entry hands the map slot to its successor, or
// removes the slot when it was the only one.
void Unlink(Entry& e) {
    auto& s = S();
    if (e.prevOfTarget) {
        e.prevOfTarget->nextOfTarget = e.nextOfTarget;
    } else {
        auto it = s.byTarget.find(e.raw);
        if (e.nextOfTarget) it->second = e.nextOfTarget;
        else s.byTarget.erase(it);
    }
    if (e.nextOfTarget) e.nextOfTarget->prevOfTarget = e.prevOfTarget;
    e.prevOfTarget = e.nextOfTarget = nullptr;
}
}  // namespace

void Timers::Add(Ptr<Object> target, std::string_view method, float delay, float rate) {
    if (!target) return;
    auto& s = S();
    auto e = std::make_unique<Entry>();
    e->raw = target.get();
    e->target = target;
    e->method = std::string(method);
    e->due = EngineAccess::State<Time>().time + (delay > 0 ? delay : 0);
    e->rate = rate;
    e->addedPass = s.pass;
    Entry* raw = e.get();
    s.entries.push_back(std::move(e));
    auto [it, added] = s.byTarget.try_emplace(raw->raw, raw);
    // The newest entry becomes the head of the chain; calls still run in the order added, since a
    // pass walks the vector.
    if (!added) {
        raw->nextOfTarget = it->second;
        it->second->prevOfTarget = raw;
        it->second = raw;
    }
}

void Timers::Cancel(const Object* target) {
    for (Entry* e = FirstOf(target); e; e = e->nextOfTarget) e->cancelled = true;
}

void Timers::Cancel(const Object* target, std::string_view method) {
    for (Entry* e = FirstOf(target); e; e = e->nextOfTarget)
        if (e->method == method) e->cancelled = true;
}

bool Timers::IsPending(const Object* target) {
    for (Entry* e = FirstOf(target); e; e = e->nextOfTarget)
        if (!e->cancelled && e->target) return true;
    return false;
}

bool Timers::IsPending(const Object* target, std::string_view method) {
    for (Entry* e = FirstOf(target); e; e = e->nextOfTarget)
        if (e->method == method && !e->cancelled && e->target) return true;
    return false;
}

int Timers::PendingCount() {
    // Entries whose target died are counted until a pass drops them; the count leaves them out.
    int n = 0;
    for (auto& e : S().entries)
        if (!e->cancelled && e->target) ++n;
    return n;
}

void Timers::Internal_Tick() {
    auto& s = S();
    long long pass = ++s.pass;
    double now = EngineAccess::State<Time>().time;
    // Calls may add entries; walk by index over the entries that existed before this pass.
    size_t count = s.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *s.entries[i];
        if (e.cancelled || e.addedPass >= pass) continue;
        if (!e.target) {
            e.cancelled = true;
            continue;
        }
        // The small tolerance keeps rounding in the summed frame times from delaying a call by a
        // frame.
        if (e.due > now + 1e-9) continue;
        Object* target = e.target.get();
        std::string method = e.method;
        // Settled before the call, so a Cancel made inside the method sticks. Stepping from due
        // rather than now keeps the rhythm: due 1.0, rate 0.5, run at 1.1, next due 1.5. A rate of
        // 0 also means a single call.
        if (e.rate > 0) e.due += e.rate;
        else e.cancelled = true;
        InvokeMethod(*target, method);
    }
    // Moving the unique_ptrs leaves the entries at their addresses, so the chain links stay valid
    // while the vector is compacted.
    std::erase_if(s.entries, [](const std::unique_ptr<Entry>& e) {
        if (e->target && !e->cancelled) return false;
        Unlink(*e);
        return true;
    });
}

void Timers::Internal_Clear() {
    auto& s = S();
    s.byTarget.clear();
    s.entries.clear();
}

}  // namespace kesh
