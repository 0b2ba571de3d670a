/*
 * Keeps a record of event handles by event name, so that listeners still on record are removed
 * from KeshEventCenter after the object is destroyed. CacheEventId and UnCacheEventId change the
 * record alone, not the event centre, and the record is created on first use.
 */
#include "framework/core/app/BaseObject.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace kesh {

void BaseObject::AfterDestroyed() {
    // An EventCenterException is logged rather than let into the code destroying the object.
    try {
        RemoveAllListener();
    } catch (const EventCenterException& e) {
        Debug::LogError(e.what());
    }
}

void BaseObject::CacheEventId(std::string_view name, AnyEventHandle handler) {
    if (!_cacheEventIds) _cacheEventIds = std::make_unique<CachedListeners>();
    auto it = std::find_if(_cacheEventIds->begin(), _cacheEventIds->end(), [&](const auto& e) { return e.first == name; });
    if (it == _cacheEventIds->end()) it = _cacheEventIds->insert(_cacheEventIds->end(), {std::string(name), {}});
    it->second.push_back(std::move(handler));
}

void BaseObject::UnCacheEventId(std::string_view name, const AnyEventHandle& handler) {
    if (!_cacheEventIds) return;
    auto it = std::find_if(_cacheEventIds->begin(), _cacheEventIds->end(), [&](const auto& e) { return e.first == name; });
    if (it == _cacheEventIds->end()) return;
    auto& handlers = it->second;
    // Erases one match, so a handle cached twice has to be uncached twice.
    if (auto h = std::find(handlers.begin(), handlers.end(), handler); h != handlers.end()) handlers.erase(h);
}

void BaseObject::RemoveAllListener() {
    if (!_cacheEventIds) return;
    for (const auto& [name, handlers] : *_cacheEventIds)
        for (const auto& handler : handlers) KeshEventCenter::RemoveListener(name, handler);
    _cacheEventIds->clear();
}

}  // namespace kesh

KESH_TYPE(kesh::BaseObject) {}
