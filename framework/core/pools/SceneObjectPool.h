#pragma once
// SceneObjectPool: one pool kept across scene loads that keeps plain scene objects in lists by
// key; an inactive object is free and the first free one in creation order is reused.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "framework/core/app/ComponentSingleton.h"

namespace kesh {

class SceneObjectPool : public ComponentSingleton<SceneObjectPool> {
    KESH_OBJECT(SceneObjectPool, MonoBehaviour)
public:
    using TransHandler = std::function<Transform*()>;

    void Init() override;

    // The first inactive live object of the key (destroyed entries are pruned); none for a new key.
    GameObject* FindUsable(const std::string& key);
    // A free object of the key, else a new instance of the template (no parent, its own activity).
    GameObject* CreateObjectFirst(const std::string& key, const GameObject* templateObject);
    // CreateObjectFirst, activated.
    GameObject* CreateObject(const std::string& key, const GameObject* templateObject);
    // Placed in the world, moved under the provider's node keeping its world placement, activated.
    GameObject* CreateObject(const std::string& key, const GameObject* templateObject, Vector3 position, Quaternion rotation,
                             const TransHandler& parentProvider);

    // True for an unknown key, an empty list, or a list with no active live object.
    bool IsNotUse(const std::string& key) const;
    bool IsAllNotUse() const;

    // Deactivates every active object of the key and moves it under the pool's node.
    void CollectObject(const std::string& key);
    void CollectObject(GameObject* object);
    // The same after a wait in game seconds.
    void CollectObject(const std::string& key, float delay);

    void Clear(const std::string& key);
    void ClearAll();

    const std::map<std::string, std::vector<Ptr<GameObject>>>& Cache() const { return cacha; }

private:
    Routine CollectLater(std::string key, float delay);
    void Park(GameObject* object);
    static void Prune(std::vector<Ptr<GameObject>>& list);

    std::map<std::string, std::vector<Ptr<GameObject>>> cacha;
};

}  // namespace kesh
