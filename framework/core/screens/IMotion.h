#pragma once
// IMotion: how a screen comes into sight and leaves it. Component motions are placed on screen
// templates; plain motions are made in code for one call. MotionRef holds either kind and reads
// null once a component motion has been destroyed. ImmediateMotion is a component motion that
// finishes as soon as it is played.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class IMotion {
public:
    using FinishedHandle = Delegate<void()>;

    virtual ~IMotion() = default;
    // Runs before every play.
    virtual void InitTarget(GameObject* target) = 0;
    // A played motion calls its finished listeners once when it ends, forwards or backwards.
    virtual void Play(bool forward) = 0;
    // Ends a running play without calling the finished listeners.
    virtual void Stop() = 0;
    // Applies that state; a factor of 1 or more also calls the finished listeners at once.
    virtual void SetFactor(float factor) = 0;
    virtual void AddOnFinished(const FinishedHandle& listener) = 0;
    // Removes the listener equal to this one (same target object and operation).
    virtual void RemoveOnFinished(const FinishedHandle& listener) = 0;
    virtual GameObject* TweenTarget() const = 0;
};

// A motion by reference: a component (weakly, by its handle) or a plain motion (shared).
class MotionRef {
public:
    MotionRef() = default;
    MotionRef(std::nullptr_t) {}
    template <class T>
    requires std::is_base_of_v<IMotion, T> MotionRef(std::shared_ptr<T> plain) : plain(std::move(plain)) {}
    template <class T>
    requires(std::is_base_of_v<Object, T>&& std::is_base_of_v<IMotion, T>) MotionRef(T* component)
        : component(component), motion(component) {}
    // Any engine object that turns out to be a motion; null otherwise.
    static MotionRef FromObject(Object* object);

    IMotion* get() const {
        if (plain) return plain.get();
        return component ? motion : nullptr;
    }
    IMotion* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Same motion object (all dead or empty references are equal).
    bool operator==(const MotionRef& o) const { return get() == o.get(); }
    // The component behind a component motion, for writing the reference back.
    Object* ComponentObject() const { return component.get(); }

private:
    std::shared_ptr<IMotion> plain;
    Ptr<Object> component;
    IMotion* motion = nullptr;
};

// In content a motion field refers to a component (or to an object, whose first motion is taken).
template <>
struct Serializer<MotionRef> {
    static void Read(MotionRef& out, const Json& j, ReadContext& ctx) {
        out = nullptr;
        if (j.is_null()) return;
        ctx.RequestRef(j, Component::StaticType(), [&out](Object* o) { out = MotionRef::FromObject(o); });
    }
    static Json Write(const MotionRef& v, WriteContext& ctx) { return v.ComponentObject() ? ctx.WriteRef(v.ComponentObject()) : Json(); }
};

// Finishes as soon as it is played or set to its end; nothing moves.
class ImmediateMotion : public BaseObject, public IMotion {
    KESH_OBJECT(ImmediateMotion, BaseObject)
public:
    void InitTarget(GameObject* target) override;
    void Play(bool forward) override;
    void Stop() override {}
    void SetFactor(float factor) override;
    void AddOnFinished(const FinishedHandle& listener) override { onFinished.Add(listener); }
    void RemoveOnFinished(const FinishedHandle& listener) override { onFinished.Remove(listener); }
    GameObject* TweenTarget() const override { return tweenTarget.get(); }

private:
    Ptr<GameObject> tweenTarget;
    Event<void()> onFinished;
};

}  // namespace kesh
