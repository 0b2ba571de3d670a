/*
 * Keeps one pool of reusable instances per template object and sends an instance back to the pool
 * that contains it. Pools are created on first request and found by walking the list. On unload,
 * pools that still have instances move to retiredPools, and the active list starts empty.
 */
#include "framework/core/pools/CachePool.h"

namespace kesh {

// parent counts only when the pool is created; later calls with the same template ignore it.
CachePools::Pool& CachePools::GetCachePool(const GameObject* templateObject, Transform* parent) {
    for (auto& [key, pool] : cachePools)
        if (key == templateObject) return *pool;
    cachePools.emplace_back(templateObject, Pool::Create(templateObject, parent));
    return *cachePools.back().second;
}

void CachePools::RecycleOne(IPoolObject* instance) {
    for (auto& [key, pool] : cachePools) {
        if (!pool->Contains(instance)) continue;
        pool->Recycle(instance);
        return;
    }
    // A component names itself; a plain entity by its scene object.
    const Object* shown = dynamic_cast<const Object*>(instance);
    if (!shown && instance) shown = instance->ItemObject();
    Debug::Log("没有对应容器，对象" + ObjectText(shown) + "无法被回收");
    // An instance no listed pool contains is destroyed, not kept; for null only the log line is
    // written.
    if (instance) instance->DestroySelf();
}

void CachePools::Remove(IPoolObject* instance) {
    for (auto& [key, pool] : cachePools) {
        if (!pool->Contains(instance)) continue;
        pool->Remove(instance);
        return;
    }
}

void CachePools::DestroyAll() {
    for (auto& [key, pool] : cachePools) pool->DestroyAll();
    cachePools.clear();
}

void CachePools::UnloadUnused() {
    // Drops pools retired earlier whose instances are all gone by now.
    std::erase_if(retiredPools, [](const std::shared_ptr<Pool>& pool) { return pool->TotalCount() == 0; });
    for (auto& [key, pool] : cachePools) {
        pool->Release();
        if (pool->TotalCount() > 0) retiredPools.push_back(pool);
    }
    cachePools.clear();
}

void CachePools::DestroyPool(const GameObject* templateObject) {
    for (auto it = cachePools.begin(); it != cachePools.end(); ++it) {
        if (it->first != templateObject) continue;
        // The copy keeps the pool alive once its entry is erased. Returning right after matters
        // too, as the erase invalidates the iterator.
        std::shared_ptr<Pool> pool = it->second;
        cachePools.erase(it);
        pool->DestroyAll();
        return;
    }
}

CachePools& CachePoolManager::defaultPool() {
    static CachePools* pools = new CachePools();  // never destroyed: items may leave it during exit
    return *pools;
}

}  // namespace kesh
