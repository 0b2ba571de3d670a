#pragma once
// ComponentSingleton: the base of manager components. The one instance is the stored component,
// else the first active one found in the loaded scenes, else a new root object
// "Singleton of <type name>" carrying it; none once the application has begun to quit.
// The getter does not keep the object across scene loads: a manager that must survive loads does
// so in its Init.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/Application.h"
#include "framework/core/app/FrameworkRun.h"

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
        Hook();
        if (isQuit) return nullptr;
        if (!m_Instance) m_Instance = detail::FindFirstActiveInScenes<T>();
        if (!m_Instance) {
            GameObject* go = GameObject::Create("Singleton of " + TypeName());
            T* created = go->AddComponent<T>();
            // Creating it ran its wake step (stored, Init); the getter stores it and runs Init again.
            m_Instance = created;
            created->Init();
        }
        return m_Instance.get();
    }
    static bool IsQuitting() { return isQuit; }
    // The name of the object the getter creates for T.
    static std::string TypeName() { return detail::NormaliseTypeName(TypeNameOf<T>()); }

    void Awake() override {
        Hook();
        if (m_Instance) return;
        m_Instance = static_cast<T*>(this);
        Init();
    }
    virtual void Init() {}

private:
    // Once per type: the quit notice, and a clean start at every engine run.
    static void Hook() {
        if (hooked) return;
        hooked = true;
        isQuit = Application::QuitRequested();  // first used after the quit notice went out
        Application::quitting += Delegate<void()>(&OnQuitting);
        FrameworkRun::OnEngineStart([] {
            m_Instance.reset();
            isQuit = false;
        });
    }
    static void OnQuitting() {
        m_Instance.reset();
        isQuit = true;
    }

    static inline Ptr<T> m_Instance;
    static inline bool isQuit = false;
    static inline bool hooked = false;
};

}  // namespace kesh
