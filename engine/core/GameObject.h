#pragma once
// GameObject: a named node of a scene with a Transform and components, active or not.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ChangeVersions.h"
#include "engine/core/Component.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/Transform.h"

namespace kesh {

// Aligned to a cache line, so that the core and the layer always share one.
class alignas(64) GameObject : public Object {
    KESH_OBJECT(GameObject, Object)
public:
    // Use Create; the constructor is public for the registry only.
    GameObject();
    ~GameObject() override;

    // A new active object at the root of the active scene (or under `parent`), with a Transform
    // or a RectTransform.
    static GameObject* Create(std::string_view name = "GameObject", Transform* parent = nullptr, bool rectTransform = false);
    // Finds an active object by name or "a/b/c" path in the loaded scenes.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    Transform* transform() const { return core.transform; }
    Scene* scene() const;

    bool activeSelf() const { return core.activeSelf; }
    bool activeInHierarchy() const { return core.activeInHierarchy; }
    void SetActive(bool value);

private:
    // The transform, activation and template flag (components read them through it), beside
    // the layer: the frame's pass reads them together.
    GameObjectCore core;

public:
    ObjectLayer layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    Component* GetComponent(const TypeInfo& type) const;
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    void SendMessage(std::string_view method, const MethodArg& arg = {}) const;
    // "Root/Child/Leaf".
    std::string HierarchyPath() const;

private:
    friend struct EngineAccess;
    Scene* rootScene = nullptr;  // set on root objects only
    void Internal_SetActiveInHierarchy(bool value);
    void Internal_RefreshActive();
    Component* Internal_Attach(std::unique_ptr<Component> component, HookFlags hooks, bool hooksKnown);
    void Internal_RemoveComponent(Component* component);
    void Internal_MarkInactiveQuiet() {
        core.activeInHierarchy = false;
        ChangeVersions::Bump(core);
    }
    // Sets activeSelf without running hooks (objects under construction).
    void Internal_SetActiveSelf(bool value) { core.activeSelf = value; }

    std::vector<std::unique_ptr<Component>> components;
};

template <class T>
T* GameObject::AddComponent() {
    auto component = std::make_unique<T>();
    HookFlags hooks;
    if constexpr (std::is_base_of_v<MonoBehaviour, T>) hooks = HookFlagsOf<T>();
    return static_cast<T*>(Internal_Attach(std::move(component), hooks, true));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy() && !EngineAccess::TemplateFlag(go)) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy() && !core.isTemplate) return nullptr;
    if (T* c = GetComponent<T>()) return c;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (T* c = transform()->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy() && !core.isTemplate) return out;
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (int i = 0; i < transform()->childCount(); ++i)
        for (T* c : transform()->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
}

// Every root object of the loaded scenes (the kept-across-loads scene included, templates not).
std::vector<GameObject*> LoadedRootObjects();

// Components of type T in the loaded scenes, in hierarchy order; active objects and enabled
// behaviours only unless `includeInactive`.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* root : LoadedRootObjects())
        for (T* c : root->GetComponentsInChildren<T>(includeInactive)) {
            if constexpr (std::is_base_of_v<Behaviour, T>) {
                if (!includeInactive && !c->enabled()) continue;
            }
            out.push_back(c);
        }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const { return owner->GetComponentInParent<T>(includeInactive); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return owner->GetComponentInChildren<T>(includeInactive); }
template <class T>
std::vector<T*> Component::GetComponents() const { return owner->GetComponents<T>(); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace kesh
