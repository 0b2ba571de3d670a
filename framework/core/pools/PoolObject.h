#pragma once
// Pool items: IPoolObject is what a pool asks of its items; PoolObject is the component form
// (the component is its own object), PoolEntity the plain form that wraps a scene object.
// ICachePool is what an item asks of its owner.

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class IPoolObject;

class ICachePool {
public:
    virtual ~ICachePool() = default;
    virtual void RecycleBy(IPoolObject* item) = 0;
    virtual void RemoveBy(IPoolObject* item) = 0;
};

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
    virtual void SetObject(GameObject* sceneObject) = 0;
    // Owners are held weakly: an item outlives a pool that is gone without harm.
    virtual void SetOwner(std::weak_ptr<ICachePool> owner) = 0;
    virtual void DestroySelf() = 0;
    virtual bool IsTurnOn() const = 0;
    virtual void IsTurnOn(bool value) = 0;
    // The scene object the item stands for (its own object for a component), for messages and moves.
    virtual GameObject* ItemObject() const = 0;
};

class PoolObject : public BaseObject, public IPoolObject {
    KESH_OBJECT(PoolObject, BaseObject)
public:
    // Turns on when created; subclasses that override OnAwake call this one first.
    void OnAwake() override;
    // Leaves its owner (or the shared pools) when destroyed; subclasses call this one too.
    void OnDestroyed() override;

    // Nothing when already on; else on, activated, then OnTurnOnHandle.
    void TurnOn() override;
    // Off, deactivated, then OnTurnOffHandle, also when it was off already.
    void TurnOff() override;
    void SetObject(GameObject*) override {}
    void SetOwner(std::weak_ptr<ICachePool> owner) override { _cachePool = std::move(owner); }
    void DestroySelf() override;
    bool IsTurnOn() const override { return isTurnOn; }
    void IsTurnOn(bool value) override { isTurnOn = value; }
    GameObject* ItemObject() const override { return gameObject(); }

    // Back to its owner, else to the shared pools.
    void Recycle();
    bool HasOwner() const { return !_cachePool.expired(); }

    // Turns its own node (or the given one) to face the 2D direction, plus an offset in degrees about z.
    void LookAtDirection(Vector2 direction, float zAngleOffset = 0) { LookAtDirection(transform(), direction, zAngleOffset); }
    static void LookAtDirection(Transform* node, Vector2 direction, float zAngleOffset = 0);

protected:
    virtual void OnTurnOnHandle() {}
    virtual void OnTurnOffHandle() {}

private:
    std::weak_ptr<ICachePool> _cachePool;
    bool isTurnOn = false;
};

// Pools share plain entities with their callers: an entity held after its pool is gone stays
// safe to ask and reads as turned off once destroyed.
class PoolEntity : public IPoolObject, public std::enable_shared_from_this<PoolEntity> {
public:
    void TurnOn() override;
    void TurnOff() override;
    void SetObject(GameObject* sceneObject) override { _sceneObject = sceneObject; }
    void SetOwner(std::weak_ptr<ICachePool> owner) override { _cachePool = std::move(owner); }
    // Destroys the wrapped object, then leaves its owner (or the shared pools).
    void DestroySelf() override;
    bool IsTurnOn() const override { return isTurnOn && !destroyed; }
    void IsTurnOn(bool value) override { isTurnOn = value; }
    GameObject* ItemObject() const override { return _sceneObject.get(); }

    void Recycle();
    GameObject* sceneObject() const { return _sceneObject.get(); }
    template <class T>
    T* GetComponent() const {
        return _sceneObject ? _sceneObject->GetComponent<T>() : nullptr;
    }
    // Set once DestroySelf has run; its pool may then free it.
    bool IsDestroyed() const { return destroyed; }

protected:
    virtual void OnTurnOnHandle() {}
    virtual void OnTurnOffHandle() {}

private:
    std::weak_ptr<ICachePool> _cachePool;
    Ptr<GameObject> _sceneObject;
    bool isTurnOn = false;
    bool destroyed = false;
};

}  // namespace kesh
