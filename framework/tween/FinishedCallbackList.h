#pragma once
// FinishedCallbackList: the ordered finished callbacks of tweens, play groups, sequences and
// motions; each entry may be one-shot. A callback (same target and method) is listed at most once.
//
// In content, a list of authored calls, each with an optional one-shot mark:
//   "onFinished": [{"target": {"ref": 4}, "type": "Door", "method": "Open", "oneShot": true}]

#include <memory>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Delegate.h"

namespace kesh {

// A parameterless tween callback; equal when target object and method are.
using TweenCallback = Delegate<void()>;

struct FinishedCallback {
    TweenCallback callback;
    bool oneShot = false;
    // Set on entries read from content (they are written back when the object is copied).
    std::shared_ptr<const AuthoredCall> authored;
};
using FinishedCallbackEntry = std::shared_ptr<FinishedCallback>;

class FinishedCallbackList;
template <>
struct Serializer<FinishedCallbackList>;

class FinishedCallbackList {
public:
    // Appends an entry unless the callback is listed already (that entry keeps its own mark).
    void Add(const TweenCallback& callback, bool oneShot = false);
    // Appends the entry's callback without the one-shot mark, unless it is listed already.
    void Add(const FinishedCallbackEntry& entry);
    // Empties the list, then appends one entry.
    void Set(const TweenCallback& callback);
    void Set(const FinishedCallbackEntry& entry);
    // Removes the callback's entry; false when it is not listed.
    bool Remove(const TweenCallback& callback);
    // Removes that entry object (or, when it is not in the list, the entry of its callback).
    bool Remove(const FinishedCallbackEntry& entry);
    void Clear() { entries.clear(); }

    bool Contains(const TweenCallback& callback) const;
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    const std::vector<FinishedCallbackEntry>& Entries() const { return entries; }

    // Calls every entry in order. After each call: when the same entry still stands at that index
    // and is one-shot it is removed and the walk stays at the index; when another entry came to
    // stand there the index is examined again; else the walk moves on. Entries appended during
    // the walk run in it.
    void Run();

private:
    friend struct Serializer<FinishedCallbackList>;
    std::vector<FinishedCallbackEntry> entries;
};

template <>
struct Serializer<FinishedCallbackList> {
    static void Read(FinishedCallbackList& out, const Json& j, ReadContext& ctx);
    static Json Write(const FinishedCallbackList& list, WriteContext& ctx);
};

}  // namespace kesh
