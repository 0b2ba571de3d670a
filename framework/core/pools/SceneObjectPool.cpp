/*
 * Keeps scene objects in lists by key and reuses them, with activeSelf as the mark of use:
 * inactive is free, active is taken. CreateObject takes a free object or instantiates the
 * template, then activates it; the CollectObject calls switch it off and park it under the pool's
 * node. Lists hold Ptr entries, so an object destroyed elsewhere reads as null until it is pruned.
 */
#include "framework/core/pools/SceneObjectPool.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/scene/ContentReader.h"

namespace kesh {

void SceneObjectPool::Init() { DontDestroyOnLoad(gameObject()); }

void SceneObjectPool::Prune(std::vector<Ptr<GameObject>>& list) {
    std::erase_if(list, [](const Ptr<GameObject>& object) { return !object; });
}

GameObject* SceneObjectPool::FindUsable(const std::string& key) {
    auto it = cacha.find(key);
    if (it == cacha.end()) {
        cacha.emplace(key, std::vector<Ptr<GameObject>>());
        return nullptr;
    }
    Prune(it->second);
    for (const Ptr<GameObject>& object : it->second)
        if (!object->activeSelf()) return object.get();
    return nullptr;
}

GameObject* SceneObjectPool::CreateObjectFirst(const std::string& key, const GameObject* templateObject) {
    // The object comes back still inactive, so a second request for the key before the caller
    // activates it returns the same object.
    if (GameObject* usable = FindUsable(key)) return usable;
    GameObject* made = Instantiate(templateObject);
    if (made) cacha[key].push_back(made);
    return made;
}

GameObject* SceneObjectPool::CreateObject(const std::string& key, const GameObject* templateObject) {
    GameObject* object = CreateObjectFirst(key, templateObject);
    if (object) object->SetActive(true);
    return object;
}

GameObject* SceneObjectPool::CreateObject(const std::string& key, const GameObject* templateObject, Vector3 position, Quaternion rotation,
                                          const TransHandler& parentProvider) {
    GameObject* object = CreateObjectFirst(key, templateObject);
    if (!object) return nullptr;
    // Placed and moved while still inactive, so whatever the activation runs finds the object at
    // its final position and parent.
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    object->transform()->SetParent(parentProvider ? parentProvider() : nullptr, true);
    object->SetActive(true);
    return object;
}

bool SceneObjectPool::IsNotUse(const std::string& key) const {
    auto it = cacha.find(key);
    if (it == cacha.end()) return true;
    // Dead entries are skipped here instead of pruned, as the method is const.
    return std::none_of(it->second.begin(), it->second.end(), [](const Ptr<GameObject>& object) { return object && object->activeSelf(); });
}

bool SceneObjectPool::IsAllNotUse() const {
    return std::all_of(cacha.begin(), cacha.end(), [this](const auto& entry) { return IsNotUse(entry.first); });
}

void SceneObjectPool::Park(GameObject* object) {
    object->SetActive(false);
    object->transform()->SetParent(transform(), true);
}

void SceneObjectPool::CollectObject(const std::string& key) {
    auto it = cacha.find(key);
    if (it == cacha.end()) return;
    Prune(it->second);
    // Walks a copy, because deactivating an object can run code that changes the key's list.
    for (const Ptr<GameObject>& object : std::vector<Ptr<GameObject>>(it->second))
        if (object && object->activeSelf()) Park(object.get());
}

void SceneObjectPool::CollectObject(GameObject* object) {
    if (!object) return;
    for (const auto& [key, list] : cacha) {
        if (std::find(list.begin(), list.end(), object) == list.end()) continue;
        Park(object);
        return;
    }
}

void SceneObjectPool::CollectObject(const std::string& key, float delay) { StartCoroutine(CollectLater(key, delay)); }

// The key is taken by value, since the coroutine outlives the caller's string.
Routine SceneObjectPool::CollectLater(std::string key, float delay) {
    co_await WaitForSeconds{delay};
    // Collects what is active after the wait, including objects created for the key meanwhile.
    CollectObject(key);
}

void SceneObjectPool::Clear(const std::string& key) {
    auto it = cacha.find(key);
    if (it == cacha.end()) return;
    for (const Ptr<GameObject>& object : it->second)
        if (object) Destroy(object.get());
    cacha.erase(it);
}

void SceneObjectPool::ClearAll() {
    // The keys are gathered first because Clear erases from the map.
    std::vector<std::string> keys;
    for (const auto& entry : cacha) keys.push_back(entry.first);
    for (const std::string& key : keys) Clear(key);
}

}  // namespace kesh

KESH_TYPE(kesh::SceneObjectPool) {}
