#pragma once
// BaseObject: the base of nearly every scene component of the framework and the game. It has the
// engine's callbacks as hooks with a fixed order (ObjectHooks) and posts and listens on
// KeshEventCenter, recording the listeners it adds so RemoveAllListener unhooks them.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/app/ObjectHooks.h"
#include "framework/core/events/KeshEventCenter.h"

namespace kesh {

class BaseObject : public ObjectHooks {
    KESH_OBJECT(BaseObject, MonoBehaviour)
public:
    void PostEvent(std::string_view name) { KeshEventCenter::PostEvent(name); }
    template <class T>
    void PostEvent(std::string_view name, T&& value) {
        KeshEventCenter::PostEvent(name, std::forward<T>(value));
    }

    // Records the handler in this object's cache, then adds it to the bus (a bus failure leaves
    // it recorded).
    template <class... Args>
        requires(sizeof...(Args) <= 1)
    void AddListener(std::string_view name, EventHandle<Args...> handler) {
        CacheEventId(name, AnyEventHandle(handler));
        KeshEventCenter::AddListener(name, std::move(handler));
    }
    // Short form for a method of this object: AddListener("UpdateAdaption", &CameraAdaption::RefreshPos).
    template <class C, class... Args>
        requires(std::is_base_of_v<BaseObject, C> && sizeof...(Args) <= 1)
    void AddListener(std::string_view name, void (C::*method)(Args...)) {
        AddListener(name, EventHandle<Args...>(static_cast<C*>(this), method));
    }

    // Drops the first equal handler from the cache, then removes it from the bus.
    template <class... Args>
        requires(sizeof...(Args) <= 1)
    void RemoveListener(std::string_view name, const EventHandle<Args...>& handler) {
        UnCacheEventId(name, AnyEventHandle(handler));
        KeshEventCenter::RemoveListener(name, handler);
    }
    template <class C, class... Args>
        requires(std::is_base_of_v<BaseObject, C> && sizeof...(Args) <= 1)
    void RemoveListener(std::string_view name, void (C::*method)(Args...)) {
        RemoveListener(name, EventHandle<Args...>(static_cast<C*>(this), method));
    }

    // Removes the name from the bus with every listener of every object; this cache is unchanged.
    void RemoveEvent(std::string_view name) { KeshEventCenter::RemoveEvent(name); }
    // Removes every handler this object added through AddListener, in the order added, then
    // clears the cache; a bus failure stops it and leaves the cache as it was.
    void RemoveAllListener();

    // The handlers this object added, by name in first-use order; null until the first AddListener.
    using CachedListeners = std::vector<std::pair<std::string, std::vector<AnyEventHandle>>>;
    const CachedListeners* CachedEventIds() const { return _cacheEventIds.get(); }

protected:
    // A destroyed object leaves nothing of its own on the bus, even when a subclass forgot to unhook.
    void AfterDestroyed() final;

private:
    void CacheEventId(std::string_view name, AnyEventHandle handler);
    void UnCacheEventId(std::string_view name, const AnyEventHandle& handler);

    std::unique_ptr<CachedListeners> _cacheEventIds;
};

}  // namespace kesh
