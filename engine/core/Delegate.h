#pragma once
// Delegate: a callable with identity (target object and method), so handlers can be removed by
// equality; Event: an ordered multicast list that delivers to the list as it stood when the call began.
// A delegate holds no reference: a target that is an engine object is followed through its life id
// (ObjectLives), so once the object is destroyed the delegate is never called, and event lists drop
// it. Member and function delegates are a pointer and a thunk; only keyed callables allocate.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace kesh {

// Readable name of a type, for messages that name handler types.
template <class T>
std::string_view TypeNameOf() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

// Text form of an engine object, "name (Type)" (a component shows its object's name); for messages.
std::string ObjectText(const Object* object);

// Text form of a delegate's target of type T: the object's text, or the type's name.
template <class T>
std::string TargetTextOf(const void* target) {
    if constexpr (std::is_base_of_v<Object, T>)
        return ObjectText(static_cast<const Object*>(static_cast<const T*>(target)));
    else
        return std::string(TypeNameOf<T>());
}

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Signature = R(Args...);

    Delegate() = default;
    // A member function of an object: equal to another delegate of the same object and method.
    template <class T, class C>
    requires std::is_base_of_v<C, T> Delegate(T* object, R (C::*method)(Args...))
        : target(object), life(LifeOf(object)), targetText(&TargetTextOf<T>), thunk(&CallMember<T, decltype(method)>) {
        static_assert(sizeof(method) <= sizeof(Key));
        std::memcpy(key.data(), &method, sizeof(method));
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T> Delegate(const T* object, R (C::*method)(Args...) const)
        : target(object), life(LifeOf(object)), targetText(&TargetTextOf<T>), thunk(&CallConstMember<T, decltype(method)>) {
        static_assert(sizeof(method) <= sizeof(Key));
        std::memcpy(key.data(), &method, sizeof(method));
    }
    // A free function: equal to another delegate of the same function.
    Delegate(R (*function)(Args...)) : thunk(function ? &CallFunction : nullptr) { std::memcpy(key.data(), &function, sizeof(function)); }
    // Any callable, identified by an explicit owner and key; the one kind that allocates.
    // An owner that is an engine object also bounds the callable's life.
    template <class O, class F>
    Delegate(const O* owner, std::string_view handlerKey, F&& callable)
        : target(owner),
          life(LifeOf(owner)),
          thunk(&CallStored<std::decay_t<F>>),
          stored(std::make_shared<std::decay_t<F>>(std::forward<F>(callable))) {
        size_t h = std::hash<std::string_view>{}(handlerKey);
        std::memcpy(key.data() + 8, &h, sizeof(h));
        key[0] = 0xA5;  // keeps keyed lambdas apart from function pointers
    }

    // A delegate whose target was destroyed does nothing (and gives a default result).
    R operator()(Args... args) const {
        if (!IsAlive() || !thunk) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return thunk(*this, std::forward<Args>(args)...);
    }
    explicit operator bool() const { return thunk != nullptr; }
    bool operator==(const Delegate& o) const { return target == o.target && key == o.key; }

    const void* Target() const { return target; }
    // False once the target object has been destroyed; always true for a target that is no engine object.
    bool IsAlive() const { return ObjectLives::IsAlive(life); }
    // Text form of the target object of a member delegate; empty for other delegates.
    std::string TargetText() const { return target && targetText && IsAlive() ? targetText(target) : std::string(); }
    static std::string_view SignatureName() { return TypeNameOf<R(Args...)>(); }
    static const std::type_info& SignatureType() { return typeid(R(Args...)); }

private:
    template <class>
    friend class Event;
    using Key = std::array<unsigned char, 24>;
    using Thunk = R (*)(const Delegate&, Args...);

    template <class T>
    static LifeId LifeOf(const T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (object) return static_cast<const Object*>(object)->Life();
        }
        return {};
    }
    template <class M>
    M KeyAs() const {
        M m;
        std::memcpy(&m, key.data(), sizeof(m));
        return m;
    }
    template <class T, class M>
    static R CallMember(const Delegate& d, Args... args) {
        T* object = const_cast<T*>(static_cast<const T*>(d.target));
        return (object->*d.KeyAs<M>())(std::forward<Args>(args)...);
    }
    template <class T, class M>
    static R CallConstMember(const Delegate& d, Args... args) {
        return (static_cast<const T*>(d.target)->*d.KeyAs<M>())(std::forward<Args>(args)...);
    }
    static R CallFunction(const Delegate& d, Args... args) { return d.KeyAs<R (*)(Args...)>()(std::forward<Args>(args)...); }
    template <class F>
    static R CallStored(const Delegate& d, Args... args) {
        return (*static_cast<F*>(d.stored.get()))(std::forward<Args>(args)...);
    }

    const void* target = nullptr;
    LifeId life;
    std::string (*targetText)(const void*) = nullptr;
    Thunk thunk = nullptr;
    Key key{};
    std::shared_ptr<void> stored;  // the callable of a keyed delegate, shared by its copies
};

template <class Sig>
class Event;

// Multicast list of delegates, called in registration order. Adding or removing during a call
// changes the list for later calls only. Handlers whose target was destroyed are skipped and dropped.
template <class... Args>
class Event<void(Args...)> {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler h) {
        DropDead();
        auto next = std::make_shared<List>(*list);
        next->push_back(std::move(h));
        list = std::move(next);
    }
    // Removes the last handler equal to `h`; false when none is.
    bool Remove(const Handler& h) {
        DropDead();
        for (size_t i = list->size(); i-- > 0;) {
            if ((*list)[i] == h) {
                auto next = std::make_shared<List>(*list);
                next->erase(next->begin() + static_cast<long>(i));
                list = std::move(next);
                return true;
            }
        }
        return false;
    }
    bool Contains(const Handler& h) const {
        for (const auto& e : *list)
            if (e.IsAlive() && e == h) return true;
        return false;
    }
    void Clear() { list = Empty(); }
    size_t Count() const {
        DropDead();
        return list->size();
    }
    bool IsEmpty() const { return Count() == 0; }
    // Whether anything is listed, handlers of destroyed targets included; cheaper than Count.
    bool HasEntries() const { return !list->empty(); }
    // The newest handler, or null.
    const Handler* Back() const {
        DropDead();
        return list->empty() ? nullptr : &list->back();
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = list;
        bool sawDead = false;
        for (const auto& h : *snapshot) {
            if (!h.IsAlive()) {
                sawDead = true;
                continue;
            }
            if (h.thunk) h.thunk(h, args...);
        }
        if (sawDead) DropDead();
    }
    void operator()(Args... args) const { Invoke(args...); }
    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }

private:
    using List = std::vector<Handler>;
    // Drops the handlers of destroyed targets; a delivery under way keeps its own snapshot.
    void DropDead() const {
        bool anyDead = false;
        for (const auto& h : *list)
            if (!h.IsAlive()) {
                anyDead = true;
                break;
            }
        if (!anyDead) return;
        auto next = std::make_shared<List>();
        for (const auto& h : *list)
            if (h.IsAlive()) next->push_back(h);
        list = std::move(next);
    }
    static std::shared_ptr<const List> Empty() {
        static const std::shared_ptr<const List> empty = std::make_shared<List>();
        return empty;
    }
    mutable std::shared_ptr<const List> list = Empty();
};

}  // namespace kesh
