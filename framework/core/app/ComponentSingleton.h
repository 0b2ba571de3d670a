#pragma once
// ComponentSingleton: the base of manager components. The one instance is the stored component,
// else the first active one found in the loaded scenes, else a new root object
// "Singleton of <type name>" carrying it; none once the application has begun to quit.
// The getter does not keep the object across scene loads: a manager that must survive loads does
// so in its Init.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/Scene.h"
#include "engine/scene/Application.h"

namespace kesh {

namespace detail {
// The first component of type T on an object active in the hierarchy of a loaded scene.
template <class T>
T* FindFirstActive(GameObject* go) {
    if (!go->activeInHierarchy()) return nullptr;
    for (const auto& c : go->Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
    for (Transform* child : go->transform()->Children())
        if (T* t = FindFirstActive<T>(child->gameObject())) return t;
    return nullptr;
}

template <class T>
T* FindFirstActiveInScenes() {
    for (const auto& scene : SceneList::All())
        for (GameObject* root : scene->roots)
            if (T* t = FindFirstActive<T>(root)) return t;
    return nullptr;
}
}  // namespace detail

template <class T>
class ComponentSingleton : public MonoBehaviour {
public:
    static T* instance() {
        RunData& run = Run();
        if (run.isQuit) return nullptr;
        if (!run.m_Instance) run.m_Instance = detail::FindFirstActiveInScenes<T>();
        if (!run.m_Instance) {
            GameObject* go = GameObject::Create("Singleton of " + TypeName());
            T* created = go->AddComponent<T>();
            // Creating it ran its wake step (stored, Init); the getter stores it and runs Init again.
            Run().m_Instance = created;
            created->Init();
        }
        return Run().m_Instance.get();
    }
    static bool IsQuitting() { return Run().isQuit; }
    // The name of the object the getter creates for T.
    static std::string TypeName() { return detail::NormaliseTypeName(TypeNameOf<T>()); }

    void Awake() override {
        RunData& run = Run();
        if (run.m_Instance) return;
        run.m_Instance = static_cast<T*>(this);
        Init();
    }
    virtual void Init() {}

    // One run's state for T, made when T's singleton is first used and then at every engine start.
    struct RunData {
        // First made after the quit notice went out, it starts quitting.
        RunData() : isQuit(Application::QuitRequested()) {
            Delegate<void()> quit(&OnQuitting);
            Application::quitting().Remove(quit);
            Application::quitting().Add(quit);
        }
        Ptr<T> m_Instance;
        bool isQuit = false;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    static void OnQuitting() {
        Run().m_Instance.reset();
        Run().isQuit = true;
    }
};

}  // namespace kesh
