/*
 * Keeps finished callbacks as shared entries, rejects duplicates by comparing callbacks, and walks
 * the list so that callbacks may edit it while it runs. Entries read from content wrap an authored
 * call and keep a link to it. The writer relies on that link: entries added from code have none
 * and are left out of the written list.
 */
#include "framework/tween/FinishedCallbackList.h"

#include <algorithm>

namespace kesh {

void FinishedCallbackList::Add(const TweenCallback& callback, bool oneShot) {
    if (!callback || Contains(callback)) return;
    entries.push_back(std::make_shared<FinishedCallback>(FinishedCallback{callback, oneShot, nullptr}));
}

void FinishedCallbackList::Add(const FinishedCallbackEntry& entry) {
    // This makes a new entry, so the passed object itself never joins the list and its authored
    // link is not carried over.
    if (entry) Add(entry->callback, false);
}

void FinishedCallbackList::Set(const TweenCallback& callback) {
    entries.clear();
    Add(callback, false);
}

void FinishedCallbackList::Set(const FinishedCallbackEntry& entry) {
    entries.clear();
    // Unlike Add, this stores the caller's own entry object, so its one-shot mark and authored
    // link are kept.
    if (entry && entry->callback) entries.push_back(entry);
}

bool FinishedCallbackList::Remove(const TweenCallback& callback) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->callback == callback; });
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
}

bool FinishedCallbackList::Remove(const FinishedCallbackEntry& entry) {
    if (!entry) return false;
    auto it = std::find(entries.begin(), entries.end(), entry);
    // An entry passed to Add is listed as a different object, so it can only be found again by its
    // callback.
    if (it == entries.end()) return Remove(entry->callback);
    entries.erase(it);
    return true;
}

bool FinishedCallbackList::Contains(const TweenCallback& callback) const {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e->callback == callback; });
}

void FinishedCallbackList::Run() {
    size_t i = 0;
    // The size is read again on each pass because callbacks may edit the list. With [A, B, C], if
    // B removes A, index 1 then holds C, which differs from the held entry, so C runs next without
    // an increment.
    while (i < entries.size()) {
        // Held here so a callback that removes its own entry does not free it mid-call.
        FinishedCallbackEntry entry = entries[i];
        entry->callback();
        if (i >= entries.size()) break;
        if (entries[i] != entry) continue;
        if (entry->oneShot) {
            entries.erase(entries.begin() + static_cast<long>(i));
            continue;
        }
        ++i;
    }
}

void Serializer<FinishedCallbackList>::Read(FinishedCallbackList& out, const Json& j, ReadContext& ctx) {
    if (!j.is_array()) return;
    out.Clear();
    // Targets are resolved after the whole document is read, into these calls, which the entries share.
    auto calls = std::make_shared<std::vector<AuthoredCall>>();
    ReadAuthoredCalls(*calls, j, ctx);
    for (size_t i = 0; i < calls->size(); ++i) {
        // This pointer addresses one call but shares ownership of the whole vector, so the call
        // stays valid while its entry lives.
        std::shared_ptr<const AuthoredCall> call(calls, &(*calls)[i]);
        auto entry = std::make_shared<FinishedCallback>();
        // The call's own address serves as the delegate's target, so two identical authored calls
        // still count as different callbacks.
        entry->callback = TweenCallback(call.get(), "authored", [call] { call->Call(); });
        entry->oneShot = j[i].is_object() && j[i].value("oneShot", false);
        entry->authored = call;
        out.entries.push_back(std::move(entry));
    }
}

Json Serializer<FinishedCallbackList>::Write(const FinishedCallbackList& list, WriteContext& ctx) {
    Json out = Json::array();
    for (const FinishedCallbackEntry& entry : list.Entries()) {
        if (!entry->authored) continue;
        // Each call is written as a list of one, so that its mark can be set on element 0.
        Json written = WriteAuthoredCalls({*entry->authored}, ctx);
        written[0]["oneShot"] = entry->oneShot;
        out.push_back(std::move(written[0]));
    }
    return out;
}

}  // namespace kesh
