#pragma once
// Item pools: CachePool keeps the instances of one template (every item it made, and the free
// ones in the order they were freed); CachePools maps templates to their pools; CachePoolManager
// offers one process-wide CachePools. No pool is bounded.

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "framework/core/pools/PoolObject.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

// What a pool hands out: a component item by pointer (its handle tells when it is gone), a plain
// entity shared, so that it outlives the pool safely.
template <class T>
using PoolItem = std::conditional_t<std::is_base_of_v<PoolEntity, T>, std::shared_ptr<T>, T*>;

template <class T>
PoolItem<T> HandOut(IPoolObject* item) {
    if constexpr (std::is_base_of_v<PoolEntity, T>) {
        auto* entity = dynamic_cast<T*>(item);
        return entity ? std::static_pointer_cast<T>(entity->shared_from_this()) : nullptr;
    } else {
        return dynamic_cast<T*>(item);
    }
}

template <class T>
class CachePool : public ICachePool, public std::enable_shared_from_this<CachePool<T>> {
    static_assert(std::is_base_of_v<IPoolObject, T>);

public:
    // Pools are shared: items refer to their owner weakly.
    static std::shared_ptr<CachePool> Create(const GameObject* templateObject, Transform* parent) {
        return std::shared_ptr<CachePool>(new CachePool(templateObject, parent));
    }
    ~CachePool() override {
        PruneDead();
        for (T* item : cacheItems) item->SetOwner({});
    }

    // The oldest free item, else a new one.
    PoolItem<T> GetOrCreateOne(bool autoTurnOn) { return HandOut<T>(TakeOne(autoTurnOn)); }
    // The item at the index, free or not (freeItems untouched); past the end exactly one new item.
    PoolItem<T> GetOrCreateOne(size_t index, bool autoTurnOn) { return HandOut<T>(TakeAt(index, autoTurnOn)); }
    T* TakeOne(bool autoTurnOn) {
        FreeDestroyedEntities();
        T* item = GetFree();
        if (!item) {
            item = CreateItem();
            if (!item) return nullptr;
            Track(item);
        }
        if (autoTurnOn) item->TurnOn();
        return item;
    }
    T* TakeAt(size_t index, bool autoTurnOn) {
        FreeDestroyedEntities();
        T* item = nullptr;
        if (index >= cacheItems.size()) {
            item = CreateItem();
            if (!item) return nullptr;
            Track(item);
        } else {
            item = cacheItems[index];
        }
        if (autoTurnOn) item->TurnOn();
        return item;
    }
    // Turns off and frees every item from the index on that is on.
    void RecycleFrom(size_t index) {
        PruneDead();
        for (size_t i = index; i < cacheItems.size(); ++i) {
            T* item = cacheItems[i];
            if (!item->IsTurnOn()) continue;
            item->TurnOff();
            SetFree(item);
        }
    }
    void Recycle(T* item) {
        if (!item) return;
        PruneDead();
        if (item->IsTurnOn()) item->TurnOff();
        if (!Contains(item)) Track(item);
        SetFree(item);
    }
    void RecycleBy(IPoolObject* item) override { Recycle(dynamic_cast<T*>(item)); }
    void Remove(T* item) {
        std::erase(cacheItems, item);
        std::erase(freeItems, item);
        handles.erase(item);
    }
    void RemoveBy(IPoolObject* item) override { Remove(dynamic_cast<T*>(item)); }
    bool Contains(const IPoolObject* item) const { return std::find(cacheItems.begin(), cacheItems.end(), item) != cacheItems.end(); }
    // Moves a component item under the parent, keeping its world placement.
    static void SetParent(IPoolObject* item, Transform* parent) {
        auto* component = dynamic_cast<Component*>(item);
        if (!component) return;
        Transform* node = component->transform();
        if (node->parent() != parent) node->SetParent(parent, true);
    }
    void DestroyAll() {
        FreeDestroyedEntities();
        for (T* item : std::vector<T*>(cacheItems)) item->DestroySelf();
        cacheItems.clear();
        freeItems.clear();
        handles.clear();
    }
    // Destroys the free items; components leave cacheItems when their destruction completes.
    void Release() {
        FreeDestroyedEntities();
        std::vector<T*> released;
        released.swap(freeItems);
        for (T* item : released) item->DestroySelf();
    }
    T* GetFree() {
        PruneDead();
        if (freeItems.empty()) return nullptr;
        T* item = freeItems.front();
        freeItems.erase(freeItems.begin());
        return item;
    }
    void SetFree(T* item) {
        if (std::find(freeItems.begin(), freeItems.end(), item) == freeItems.end()) freeItems.push_back(item);
    }

    // Queries see live items only: an item destroyed from outside is pruned first.
    size_t TotalCount() {
        PruneDead();
        return cacheItems.size();
    }
    int FindIndex(const std::function<bool(T*)>& match) {
        PruneDead();
        for (size_t i = 0; i < cacheItems.size(); ++i)
            if (match(cacheItems[i])) return static_cast<int>(i);
        return -1;
    }
    T* FindItem(const std::function<bool(T*)>& match) {
        int i = FindIndex(match);
        return i < 0 ? nullptr : cacheItems[static_cast<size_t>(i)];
    }
    std::vector<T*> FindItemAll(const std::function<bool(T*)>& match) {
        PruneDead();
        std::vector<T*> found;
        for (T* item : cacheItems)
            if (match(item)) found.push_back(item);
        return found;
    }

    const GameObject* templateObject() const { return _template.get(); }
    Transform* parent() const { return _parent.get(); }
    const std::vector<T*>& CacheItems() const { return cacheItems; }
    const std::vector<T*>& FreeItems() const { return freeItems; }

private:
    CachePool(const GameObject* templateObject, Transform* parent) : _template(const_cast<GameObject*>(templateObject)), _parent(parent) {}

    // The instance's component of type T; a plain T (a PoolEntity) wraps the instance instead.
    // Nothing when the template is gone.
    T* CreateItem() {
        GameObject* instance = KeshTool::Instance(_template.get(), _parent.get());
        if (!instance) {
            Debug::LogError("CachePool: 模板已销毁，无法创建新的项");
            return nullptr;
        }
        T* item = nullptr;
        if constexpr (std::is_same_v<T, IPoolObject>) {
            for (const auto& c : instance->Components())
                if ((item = dynamic_cast<IPoolObject*>(c.get()))) break;
            if (!item) item = OwnEntity(std::make_shared<PoolEntity>());  // a template without a pooled component
        } else if constexpr (std::is_base_of_v<Component, T>) {
            item = instance->GetComponent<T>();
            if (!item) item = instance->AddComponent<T>();
        } else {
            static_assert(std::is_base_of_v<PoolEntity, T>, "plain pool items derive from PoolEntity");
            item = OwnEntity(std::make_shared<T>());
        }
        item->SetOwner(this->weak_from_this());
        item->SetObject(instance);
        return item;
    }

    // Every item enters cacheItems here with a handle that tells when it is gone: a component's
    // own, or the wrapped object's for a plain entity.
    void Track(T* item) {
        cacheItems.push_back(item);
        if (auto* object = dynamic_cast<Object*>(item))
            handles[item] = Ptr<Object>(object);
        else if (GameObject* wrapped = item ? item->ItemObject() : nullptr)
            handles[item] = Ptr<Object>(wrapped);
    }
    // A component destroyed before it ever woke sends no notice: its entries are dropped here,
    // before any item is touched.
    void PruneDead() {
        for (auto it = handles.begin(); it != handles.end();) {
            if (it->second) {
                ++it;
                continue;
            }
            std::erase(cacheItems, it->first);
            std::erase(freeItems, it->first);
            it = handles.erase(it);
        }
    }

    template <class E>
    T* OwnEntity(std::shared_ptr<E> entity) {
        T* raw = entity.get();
        ownedEntities.push_back(std::move(entity));
        return raw;
    }
    // Entities that left the pool are let go here, never inside their own calls; callers may still share them.
    void FreeDestroyedEntities() {
        PruneDead();
        std::erase_if(ownedEntities, [this](const std::shared_ptr<PoolEntity>& e) {
            return (e->IsDestroyed() || !e->sceneObject()) && !Contains(e.get());
        });
    }

    Ptr<GameObject> _template;
    Ptr<Transform> _parent;
    std::vector<T*> cacheItems;
    std::vector<T*> freeItems;
    std::vector<std::shared_ptr<PoolEntity>> ownedEntities;
    std::unordered_map<T*, Ptr<Object>> handles;
};

class CachePools {
public:
    using Pool = CachePool<IPoolObject>;

    // The template's pool, made with this parent on the first request.
    Pool& GetCachePool(const GameObject* templateObject, Transform* parent);
    // A free or new item of the template's pool, moved under the parent and turned on.
    template <class T>
    PoolItem<T> GetOne(const GameObject* templateObject, Transform* parent) {
        IPoolObject* item = GetCachePool(templateObject, parent).TakeOne(false);
        if (!item) return nullptr;
        Pool::SetParent(item, parent);
        item->TurnOn();
        return HandOut<T>(item);
    }
    // The first pool holding it recycles it; an instance no pool holds is logged and destroyed.
    void RecycleOne(IPoolObject* instance);
    void Remove(IPoolObject* instance);
    void DestroyAll();
    // Destroys every free item and forgets every pool; items in use keep working with their old pool.
    void UnloadUnused();
    void DestroyPool(const GameObject* templateObject);

    size_t PoolCount() const { return cachePools.size(); }

private:
    // In first-request order.
    std::vector<std::pair<const GameObject*, std::shared_ptr<Pool>>> cachePools;
    // Pools dropped by UnloadUnused while some of their items were in use.
    std::vector<std::shared_ptr<Pool>> retiredPools;
};

class CachePoolManager {
public:
    static CachePools& defaultPool();
    template <class T>
    static PoolItem<T> GetOne(const GameObject* templateObject, Transform* parent) {
        return defaultPool().GetOne<T>(templateObject, parent);
    }
    static void RecycleOne(IPoolObject* instance) { defaultPool().RecycleOne(instance); }
    static void Remove(IPoolObject* instance) { defaultPool().Remove(instance); }
    static void DestroyAll() { defaultPool().DestroyAll(); }
    static void UnloadUnused() { defaultPool().UnloadUnused(); }
    static void DestroyPool(const GameObject* templateObject) { defaultPool().DestroyPool(templateObject); }
};

}  // namespace kesh
