#pragma once
// EventCenter: a bus of named events. Each name holds handlers of one handler type, in the order
// they were added; adding, removing or posting with another type throws EventCenterException,
// except that general one-value handlers (EventHandle<std::any>) also receive posts of one value
// or of none. Delivery is synchronous, to the handler list as it stood when the post began.

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/core/Delegate.h"

namespace kesh {

// A handler of a named event: EventHandle<> takes no value, EventHandle<T> one, and so on.
template <class... Args>
using EventHandle = Delegate<void(Args...)>;
// The general value of the general one-value handler.
using EventObject = std::any;

// A handler-type mismatch on a bus.
class EventCenterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A handler of any type, for removing handlers whose type the caller no longer knows.
class AnyEventHandle {
public:
    AnyEventHandle() = default;
    template <class... Args>
    AnyEventHandle(EventHandle<Args...> handle) : holder(std::make_shared<Typed<Args...>>(std::move(handle))) {}

    explicit operator bool() const { return static_cast<bool>(holder); }
    const std::type_info& Type() const { return holder->Type(); }
    std::string_view TypeName() const { return holder->TypeName(); }
    // The handler when it is of exactly this type, else null.
    template <class... Args>
    const EventHandle<Args...>* As() const {
        if (!holder || holder->Type() != typeid(void(Args...))) return nullptr;
        return &static_cast<const Typed<Args...>&>(*holder).handle;
    }
    // Same type, same target and operation.
    bool operator==(const AnyEventHandle& o) const {
        if (!holder || !o.holder) return !holder && !o.holder;
        return holder->Type() == o.holder->Type() && holder->Equals(*o.holder);
    }

private:
    struct Holder {
        virtual ~Holder() = default;
        virtual const std::type_info& Type() const = 0;
        virtual std::string_view TypeName() const = 0;
        virtual bool Equals(const Holder& same) const = 0;
    };
    template <class... Args>
    struct Typed final : Holder {
        explicit Typed(EventHandle<Args...> h) : handle(std::move(h)) {}
        const std::type_info& Type() const override { return typeid(void(Args...)); }
        std::string_view TypeName() const override { return EventHandle<Args...>::SignatureName(); }
        bool Equals(const Holder& same) const override { return handle == static_cast<const Typed&>(same).handle; }
        EventHandle<Args...> handle;
    };
    std::shared_ptr<const Holder> holder;
};

namespace detail {
// A string literal or view posts a std::string.
template <class T>
struct PostedType {
    using type = std::decay_t<T>;
};
template <>
struct PostedType<const char*> {
    using type = std::string;
};
template <>
struct PostedType<char*> {
    using type = std::string;
};
template <>
struct PostedType<std::string_view> {
    using type = std::string;
};

// Handlers take their values by value, so that a handler's type is the posted types exactly.
template <class... Args>
constexpr bool ValueArgs = (!std::is_reference_v<Args> && ...) && (!std::is_const_v<Args> && ...);
template <class T>
using PostedTypeOf = typename PostedType<std::decay_t<T>>::type;

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
}  // namespace detail

class EventCenter {
public:
    template <class... Args>
    void AddListener(std::string_view name, EventHandle<Args...> handler) {
        static_assert(detail::ValueArgs<Args...>, "event handlers take their values by value");
        Entry& entry = EntryFor(name);
        if (entry.list && entry.list->Count() > 0 && entry.list->Type() != typeid(void(Args...)))
            ThrowAddMismatch(entry.list->TypeName(), EventHandle<Args...>::SignatureName());
        if (!entry.list || entry.list->Type() != typeid(void(Args...))) entry.list = std::make_shared<TypedList<Args...>>();
        static_cast<TypedList<Args...>&>(*entry.list).handlers.Add(std::move(handler));
    }

    template <class... Args>
    void RemoveListener(std::string_view name, const EventHandle<Args...>& handler) {
        RemoveListener(name, AnyEventHandle(handler));
    }
    // Removes the last registration equal to `handler`; nothing when it is not listed.
    void RemoveListener(std::string_view name, const AnyEventHandle& handler);

    void PostEvent(std::string_view name) const;

    template <class T>
    void PostEvent(std::string_view name, T&& value) const {
        using V = detail::PostedTypeOf<T>;
        auto list = Find(name);
        if (!list) return;
        if (list->Type() == typeid(void(V))) {
            static_cast<const TypedList<V>&>(*list).handlers.Invoke(V(std::forward<T>(value)));
        } else if (list->Type() == typeid(void(EventObject))) {
            static_cast<const TypedList<EventObject>&>(*list).handlers.Invoke(EventObject(V(std::forward<T>(value))));
        } else if (list->Count() > 0) {
            ThrowOneValueMismatch(name, *list);
        }
    }

    template <class T1, class T2>
    void PostEvent(std::string_view name, T1&& value1, T2&& value2) const {
        using V1 = detail::PostedTypeOf<T1>;
        using V2 = detail::PostedTypeOf<T2>;
        auto list = Find(name);
        if (!list) return;
        if (list->Type() != typeid(void(V1, V2))) {
            if (list->Count() > 0) ThrowManyValueMismatch(name, *list);
            return;
        }
        static_cast<const TypedList<V1, V2>&>(*list).handlers.Invoke(V1(std::forward<T1>(value1)), V2(std::forward<T2>(value2)));
    }

    template <class T1, class T2, class T3>
    void PostEvent(std::string_view name, T1&& value1, T2&& value2, T3&& value3) const {
        using V1 = detail::PostedTypeOf<T1>;
        using V2 = detail::PostedTypeOf<T2>;
        using V3 = detail::PostedTypeOf<T3>;
        auto list = Find(name);
        if (!list) return;
        if (list->Type() != typeid(void(V1, V2, V3))) {
            if (list->Count() > 0) ThrowManyValueMismatch(name, *list);
            return;
        }
        static_cast<const TypedList<V1, V2, V3>&>(*list).handlers.Invoke(V1(std::forward<T1>(value1)), V2(std::forward<T2>(value2)),
                                                                         V3(std::forward<T3>(value3)));
    }

    // Removes every handler of the name and the name itself.
    void RemoveEvent(std::string_view name);
    void RemoveAllEvent();

    // Inspection, for tests and tools.
    bool HasMap() const { return static_cast<bool>(eventHandles); }
    bool HasName(std::string_view name) const;
    int HandlerCount(std::string_view name) const;

private:
    struct List {
        virtual ~List() = default;
        virtual const std::type_info& Type() const = 0;
        virtual std::string_view TypeName() const = 0;
        virtual size_t Count() const = 0;
        virtual bool HasEntries() const = 0;
        virtual bool Remove(const AnyEventHandle& handler) = 0;
        // Text form of the newest handler's target, for messages; empty when it has none.
        virtual std::string LastTargetText() const = 0;
    };
    template <class... Args>
    struct TypedList final : List {
        const std::type_info& Type() const override { return typeid(void(Args...)); }
        std::string_view TypeName() const override { return EventHandle<Args...>::SignatureName(); }
        size_t Count() const override { return handlers.Count(); }
        bool HasEntries() const override { return handlers.HasEntries(); }
        bool Remove(const AnyEventHandle& handler) override {
            const auto* typed = handler.As<Args...>();
            return typed && handlers.Remove(*typed);
        }
        std::string LastTargetText() const override {
            const auto* last = handlers.Back();
            return last ? last->TargetText() : std::string();
        }
        Event<void(Args...)> handlers;
    };
    // An entry with no list, or an empty one, accepts a handler of any type.
    struct Entry {
        std::shared_ptr<List> list;
    };
    using Map = std::unordered_map<std::string, Entry, detail::StringHash, std::equal_to<>>;

    Entry& EntryFor(std::string_view name);
    // The name's handlers, kept alive for the delivery; null when there are none. Handlers of
    // destroyed targets may still be listed (delivery skips them).
    std::shared_ptr<const List> Find(std::string_view name) const;

    [[noreturn]] static void ThrowAddMismatch(std::string_view stored, std::string_view offered);
    [[noreturn]] static void ThrowOneValueMismatch(std::string_view name, const List& stored);
    [[noreturn]] static void ThrowManyValueMismatch(std::string_view name, const List& stored);

    std::unique_ptr<Map> eventHandles;
};

}  // namespace kesh
