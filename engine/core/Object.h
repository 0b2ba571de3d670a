#pragma once
// Object: the root of every engine object (game objects, components, assets), and Ptr<T>,
// the weak handle that reads null once its object has been destroyed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace kesh {

class TypeInfo;

// The root of everything the type registry can describe: engine objects and plain records.
class Reflectable {
public:
    virtual ~Reflectable() = default;
    virtual const TypeInfo& GetType() const = 0;
};

// Shared by an object and every Ptr to it; cleared when the object's destruction takes effect.
struct ObjectHandle {
    class Object* object = nullptr;
};

// The life of an engine object as a slot of the life table and the generation it was made for.
// Owns nothing: a slot's generation moves on when its object dies, so a stale id never matches
// again, even once a new object takes the slot. Index 0 is no object's (an id that is always live).
struct LifeId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

class ObjectLives {
public:
    static LifeId Add();
    // The object has died: ids made for it read dead from now on.
    static void End(LifeId id);
    // The object's memory is going: ends its life and frees the slot for reuse.
    static void Free(LifeId id);
    static bool IsAlive(LifeId id) { return id.index == 0 || (id.index < count && generations[id.index] == id.generation); }

private:
    static std::uint32_t* generations;
    static std::uint32_t count;
};

class Object : public Reflectable {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    static const TypeInfo& StaticType();
    const TypeInfo& GetType() const override;

    std::string name;

    int GetInstanceID() const { return instanceId; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return handle; }
    // For holders that must not own anything, as delegates: checked with ObjectLives::IsAlive.
    LifeId Life() const { return life; }
    // False once destruction has taken effect (the object may still be in memory).
    bool IsAlive() const { return handle->object != nullptr; }
    // Set by Destroy, before it takes effect at the end of the frame.
    bool IsDestroyPending() const { return destroyPending; }

private:
    friend struct EngineAccess;
    // The point where handles start reading null.
    void Internal_Kill() {
        handle->object = nullptr;
        ObjectLives::End(life);
    }
    void Internal_SetDestroyPending() { destroyPending = true; }

    std::shared_ptr<ObjectHandle> handle;
    LifeId life;
    int instanceId;
    bool destroyPending = false;
};

template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* obj) : p(obj) {
        if (obj) h = static_cast<const Object*>(obj)->Handle();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ptr(const Ptr<U>& o) : h(o.Internal_Handle()), p(o.Internal_Raw()) {}

    T* get() const { return h && h->object ? p : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator!() const { return get() == nullptr; }
    operator T*() const { return get(); }

    // Handles compare by the object they point to; all dead handles are equal (null).
    template <class U>
    bool operator==(const Ptr<U>& o) const {
        return static_cast<const void*>(Base()) == static_cast<const void*>(o.Base());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    // A template, so that a raw pointer matches exactly: a plain `const T*` overload ties with the
    // built-in comparison through `operator T*` and clang refuses `ptr == raw` as ambiguous.
    template <class U>
    requires std::is_convertible_v<U*, const T*>
    bool operator==(U* o) const { return get() == o; }

    void reset() {
        h.reset();
        p = nullptr;
    }

    const Object* Base() const { return h && h->object ? h->object : nullptr; }

private:
    friend struct EngineAccess;
    template <class>
    friend class Ptr;
    const std::shared_ptr<ObjectHandle>& Internal_Handle() const { return h; }
    T* Internal_Raw() const { return p; }
    std::shared_ptr<ObjectHandle> h;
    T* p = nullptr;
};

template <class T, class U>
Ptr<T> PtrCast(const Ptr<U>& o) {
    return Ptr<T>(dynamic_cast<T*>(o.get()));
}

}  // namespace kesh
