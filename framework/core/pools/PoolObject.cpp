/*
 * Switches pooled items on and off, and hands them back to or takes them out of the pool that owns
 * them. Both item forms hold the owner weakly and turn to the shared CachePoolManager when it is
 * gone.
 */
#include "framework/core/pools/PoolObject.h"

#include "engine/core/Lifecycle.h"
#include "framework/core/pools/CachePool.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

void PoolObject::OnAwake() { TurnOn(); }

void PoolObject::OnDestroyed() {
    if (auto owner = _cachePool.lock()) {
        owner->RemoveBy(this);
        _cachePool.reset();
    } else {
        CachePoolManager::Remove(this);
    }
}

void PoolObject::TurnOn() {
    if (isTurnOn) return;
    // Set before the activation: if SetActive wakes the component, OnAwake calls TurnOn again and
    // must stop at the check above, or OnTurnOnHandle would run twice.
    isTurnOn = true;
    gameObject()->SetActive(true);
    OnTurnOnHandle();
}

void PoolObject::TurnOff() {
    isTurnOn = false;
    gameObject()->SetActive(false);
    OnTurnOffHandle();
}

void PoolObject::DestroySelf() { Destroy(gameObject()); }

void PoolObject::Recycle() {
    if (auto owner = _cachePool.lock())
        owner->RecycleBy(this);
    else
        CachePoolManager::RecycleOne(this);
}

void PoolObject::LookAtDirection(Transform* node, Vector2 direction, float zAngleOffset) {
    KeshTool::LookAtDirection(node, direction, zAngleOffset);
}

void PoolEntity::TurnOn() {
    if (isTurnOn) return;
    isTurnOn = true;
    if (_sceneObject) _sceneObject->SetActive(true);
    OnTurnOnHandle();
}

void PoolEntity::TurnOff() {
    isTurnOn = false;
    if (_sceneObject) _sceneObject->SetActive(false);
    OnTurnOffHandle();
}

void PoolEntity::DestroySelf() {
    if (_sceneObject) Destroy(_sceneObject.get());
    // Set before leaving the pool, which lets go of an entity once it is destroyed and no longer
    // among its items, and then at a later pool call, not inside this one.
    destroyed = true;
    if (auto owner = _cachePool.lock()) {
        owner->RemoveBy(this);
        _cachePool.reset();
    } else {
        CachePoolManager::Remove(this);
    }
}

void PoolEntity::Recycle() {
    if (auto owner = _cachePool.lock())
        owner->RecycleBy(this);
    else
        CachePoolManager::RecycleOne(this);
}

}  // namespace kesh

KESH_TYPE(kesh::PoolObject) {}
