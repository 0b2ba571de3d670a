#pragma once
// Scene: a named set of root objects. The scene list holds the loaded scenes, the active one,
// the scene of objects kept across loads, and the hidden scene that holds loaded templates.

#include <memory>
#include <string>
#include <vector>

namespace kesh {

class GameObject;

class Scene {
public:
    std::string name;
    std::string path;
    int handle = 0;
    int buildIndex = -1;
    bool isLoaded = false;

    std::vector<GameObject*> roots;

    bool IsValid() const { return handle != 0; }
    int rootCount() const { return static_cast<int>(roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const { return roots; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

class SceneList {
public:
    static Scene* Active();
    // The active scene, or null (Active() makes an empty one when there is none).
    static Scene* ActiveIfAny();
    // The persistent scene, or null while nothing has been kept across loads.
    static Scene* PersistentIfAny();
    static void SetActive(Scene* scene);
    // Every loaded scene in load order, the persistent one first once it exists.
    static const std::vector<std::unique_ptr<Scene>>& All();
    static Scene* Create(const std::string& name);
    // Removes a scene whose objects are already gone.
    static void Remove(Scene* scene);
    static Scene* Find(const std::string& name);
    // "DontDestroyOnLoad": objects kept across scene loads.
    static Scene* Persistent();
    // Holds templates loaded from resources; never active, never updated.
    static Scene* Templates();

private:
    friend struct EngineAccess;
    static void Internal_Clear();
};

}  // namespace kesh
