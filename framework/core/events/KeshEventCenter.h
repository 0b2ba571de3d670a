#pragma once
// KeshEventCenter: the framework's event bus, keyed by free strings ("UpdateAdaption",
// "SaveDataChenged", ...), as static operations over its one EventCenter. IEventObject and
// KeshEventCenterQuickCode: the same bus offered on any object that carries the marker.

#include "framework/core/events/EventCenter.h"

namespace kesh {

class KeshEventCenter {
public:
    static EventCenter& Default();

    template <class... Args>
    static void AddListener(std::string_view name, EventHandle<Args...> handler) {
        Default().AddListener(name, std::move(handler));
    }
    template <class... Args>
    static void RemoveListener(std::string_view name, const EventHandle<Args...>& handler) {
        Default().RemoveListener(name, handler);
    }
    static void RemoveListener(std::string_view name, const AnyEventHandle& handler) {
        Default().RemoveListener(name, handler);
    }

    static void PostEvent(std::string_view name) { Default().PostEvent(name); }
    template <class... Values>
    static void PostEvent(std::string_view name, Values&&... values) {
        Default().PostEvent(name, std::forward<Values>(values)...);
    }

    // The parameterless event, or one general value.
    static void SendEvent(std::string_view name) { Default().PostEvent(name); }
    static void SendEvent(std::string_view name, EventObject value) { Default().PostEvent(name, std::move(value)); }
    static void RemoveHandle(std::string_view name, const EventHandle<>& handler) {
        Default().RemoveListener(name, handler);
    }
    static void RemoveHandle(std::string_view name, const EventHandle<EventObject>& handler) {
        Default().RemoveListener(name, handler);
    }

    static void RemoveEvent(std::string_view name) { Default().RemoveEvent(name); }
    static void RemoveAllEvent() { Default().RemoveAllEvent(); }
};

// Marks the objects on which the quick-code helpers are offered.
class IEventObject {
public:
    virtual ~IEventObject() = default;
};

// Forwarders to KeshEventCenter for IEventObject holders; the target itself is not used.
struct KeshEventCenterQuickCode {
    static void FireEvent(const IEventObject&, std::string_view name) { KeshEventCenter::PostEvent(name); }
    template <class T>
    static void FireEvent(const IEventObject&, std::string_view name, T&& value) {
        KeshEventCenter::PostEvent(name, std::forward<T>(value));
    }
    template <class... Args>
    static void AddEventListener(const IEventObject&, std::string_view name, EventHandle<Args...> handler) {
        KeshEventCenter::AddListener(name, std::move(handler));
    }
    template <class... Args>
    static void RemoveEventListener(const IEventObject&, std::string_view name, const EventHandle<Args...>& handler) {
        KeshEventCenter::RemoveListener(name, handler);
    }
};

}  // namespace kesh
