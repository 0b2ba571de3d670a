/*
 * Builds scene nodes, attaches and removes their components, spreads activation down the tree and
 * searches the loaded scenes. Internal_RefreshActive works out whether a node should be active and
 * Internal_SetActiveInHierarchy applies it, then calls the first again for the children. Creating,
 * attaching, removing and switching activity all move StructureVersion, while ChangeVersions keeps
 * a counter per node in a shared table of reusable slots. Hooks may change the tree in mid-walk,
 * so the walks that call them go over copies held in Ptr.
 */
#include "engine/core/EngineAccess.h"
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/StructureVersion.h"

namespace kesh {

GameObject::GameObject() { name = "GameObject"; }

GameObject::~GameObject() {
    // Components go before the transform they may still look at.
    for (size_t i = components.size(); i-- > 1;) components[i].reset();
    // The loop stops short of index 0, where Create puts the transform: with three components it
    // resets 2, then 1, and this frees 0.
    components.clear();
    ChangeVersions::Release(core);
}

// Slot 0 means none given yet. A slot is handed out on the first request, from the free list
// before the table grows, and one beyond the table's end counts as not held.
std::uint32_t ChangeVersions::SlotOf(const GameObjectCore& core) {
    RunData& run = Run();
    if (core.changeSlot != 0 && core.changeSlot < run.versions.size()) return core.changeSlot;
    if (!run.free.empty()) {
        core.changeSlot = run.free.back();
        run.free.pop_back();
    } else {
        core.changeSlot = static_cast<std::uint32_t>(run.versions.size());
        run.versions.push_back(0);
    }
    // A new holder's version is one its slot never had while another object held it.
    ++run.versions[core.changeSlot];
    return core.changeSlot;
}

// The version moves before the slot is offered again, so a remembered version no longer matches:
// at 7, Release makes it 8 and the next holder starts at 9. Zeroing the core's slot keeps a second
// Release from listing it twice.
void ChangeVersions::Release(const GameObjectCore& core) {
    RunData& run = Run();
    if (core.changeSlot != 0 && core.changeSlot < run.versions.size()) {
        ++run.versions[core.changeSlot];
        run.free.push_back(core.changeSlot);
    }
    core.changeSlot = 0;
}

void ChangeVersions::Bump(const GameObjectCore& core) {
    if (core.changeSlot == 0) return;
    auto& v = Run().versions;
    if (core.changeSlot < v.size()) ++v[core.changeSlot];
}

// Ownership passes to Lifecycle::Adopt, and raw stays usable because moving a unique_ptr leaves
// the object where it is. The parent link or root scene must be set before the refresh at the end,
// which reads them to decide activity. Without a parent there must be an active scene.
GameObject* GameObject::Create(std::string_view objectName, Transform* parent, bool rectTransform) {
    auto go = std::make_unique<GameObject>();
    go->name = std::string(objectName);
    std::unique_ptr<Transform> t;
    if (rectTransform) t = std::make_unique<RectTransform>();
    else t = std::make_unique<Transform>();
    go->core.transform = t.get();
    go->core.cleanWorldStamp = 0;
    EngineAccess::Owner(t) = go.get();
    EngineAccess::OwnerCore(t) = &go->core;
    go->components.push_back(std::move(t));
    GameObject* raw = Lifecycle::Adopt(std::move(go));
    StructureVersion::Bump();
    if (parent) {
        EngineAccess::ParentLink(raw->core.transform) = parent;
        EngineAccess::ChildLinks(parent).push_back(raw->core.transform);
        // A child made under a template is one too, so the refresh below leaves it inactive.
        EngineAccess::TemplateFlag(raw) = EngineAccess::TemplateFlag(parent->gameObject());
    } else {
        Scene* scene = SceneList::Active();
        EngineAccess::RootScene(raw) = scene;
        scene->roots.push_back(raw);
    }
    EngineAccess::RefreshActive(raw);
    return raw;
}

// Only the topmost object holds a scene pointer, so climb to it first.
Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (go->transform()->parent()) go = go->transform()->parent()->gameObject();
    return EngineAccess::RootScene(go);
}

void GameObject::SetActive(bool value) {
    if (core.activeSelf == value) return;
    core.activeSelf = value;
    Internal_RefreshActive();
}

// A node is active only if its parent is, or, for a root, if it has a scene. With activeSelf true
// under an inactive parent the result is false, so SetActive(true) there records the wish and runs
// no hooks.
void GameObject::Internal_RefreshActive() {
    Transform* p = core.transform->parent();
    bool should =
        core.activeSelf && !core.isTemplate && !IsDestroyPending() && (p ? p->gameObject()->activeInHierarchy() : rootScene != nullptr);
    Internal_SetActiveInHierarchy(should);
}

// The new state is stored before any hook runs, so a hook sees it and may change it again. If one
// calls SetActive(false) during activation, the nested call does the whole inactive pass, and the
// outer loop then finds the state differs and stops. A component attached by a hook while the node
// is active is not in the snapshot, but Internal_Attach notifies it itself.
void GameObject::Internal_SetActiveInHierarchy(bool should) {
    if (should == core.activeInHierarchy) return;
    core.activeInHierarchy = should;
    ChangeVersions::Bump(core);
    StructureVersion::Bump();
    Ptr<GameObject> self(this);
    std::vector<Ptr<Component>> snapshot;
    snapshot.reserve(components.size());
    for (auto& c : components) snapshot.emplace_back(c.get());
    for (auto& c : snapshot) {
        if (!self || core.activeInHierarchy != should) return;  // a hook changed our state: it has handled the rest
        if (c) EngineAccess::OnActiveChanged(c, should);
    }
    // Checked again because the last component's hook may have destroyed or switched this object.
    if (!self || core.activeInHierarchy != should) return;
    std::vector<Ptr<Transform>> kids(core.transform->Children().begin(), core.transform->Children().end());
    for (auto& k : kids) {
        if (!self || core.activeInHierarchy != should) return;
        // A child that a hook moved elsewhere is skipped. The others are refreshed rather than
        // forced, so one with activeSelf false stays inactive.
        if (k && k->parent() == core.transform) EngineAccess::RefreshActive(k->gameObject());
    }
}

// The owner links are set before OnActiveChanged, so hooks can reach the game object. On an
// inactive object nothing is notified here; the later activation pass does it.
Component* GameObject::Internal_Attach(std::unique_ptr<Component> component, HookFlags hooks, bool hooksKnown) {
    EngineAccess::Owner(component) = this;
    EngineAccess::OwnerCore(component) = &core;
    if (auto* mb = dynamic_cast<MonoBehaviour*>(component.get())) {
        EngineAccess::Life(mb).hooks = hooks;
        EngineAccess::Life(mb).hooksKnown = hooksKnown;
    }
    Component* raw = component.get();
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        if (core.transform) {
            Debug::LogError("a game object has one transform: " + name);
            // The refused transform is destroyed with the parameter that owns it.
            return nullptr;
        }
        core.transform = t;
        core.cleanWorldStamp = 0;
        ChangeVersions::Bump(core);
    }
    components.push_back(std::move(component));
    StructureVersion::Bump();
    if (core.activeInHierarchy) EngineAccess::OnActiveChanged(raw, true);
    return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.isComponent || !type.factory) {
        Debug::LogError("cannot add component of type " + type.name + " to " + name);
        return nullptr;
    }
    std::unique_ptr<Reflectable> made = type.factory();
    // The isComponent check above is what makes this unchecked cast valid.
    std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
    HookFlags hooks{type.hasUpdate, type.hasLateUpdate, type.hasFixedUpdate};
    return Internal_Attach(std::move(component), hooks, true);
}

void GameObject::Internal_RemoveComponent(Component* component) {
    auto it = std::find_if(components.begin(), components.end(), [component](const auto& c) { return c.get() == component; });
    if (it == components.end()) return;
    // Taken out of the list before it is killed, so lookups made meanwhile no longer find it; it
    // is freed on return.
    std::unique_ptr<Component> owned = std::move(*it);
    components.erase(it);
    StructureVersion::Bump();
    EngineAccess::Kill(owned);
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components)
        if (c->GetType().IsA(type)) return c.get();
    return nullptr;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    return type ? GetComponent(*type) : nullptr;
}

// Inactive objects receive the message too. A component removed by an earlier receiver is skipped,
// and one added during the call is not reached.
void GameObject::SendMessage(std::string_view method, const MethodArg& arg) const {
    std::vector<Ptr<Component>> snapshot;
    for (auto& c : components) snapshot.emplace_back(c.get());
    for (auto& c : snapshot)
        if (c && c->GetType().FindMethod(method)) InvokeMethod(*c, method, arg);
}

std::string GameObject::HierarchyPath() const {
    std::string path = name;
    for (Transform* t = core.transform->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

namespace {
// For "a/b/c", root must be named "a" and its transform looks up "b/c". Activity is not checked
// here.
GameObject* FindPathFrom(GameObject* root, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    if (root->name != head) return nullptr;
    if (slash == std::string_view::npos) return root;
    Transform* found = root->transform()->Find(path.substr(slash + 1));
    return found ? found->gameObject() : nullptr;
}

// Depth first, parent before children. An inactive node ends the search of its whole branch.
GameObject* FindByName(GameObject* go, std::string_view objectName) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name == objectName) return go;
    for (Transform* c : go->transform()->Children())
        if (GameObject* f = FindByName(c->gameObject(), objectName)) return f;
    return nullptr;
}

// Walks the child lists themselves, not copies, so fn must not add, remove or move children.
template <class F>
void ForEachLive(GameObject* go, F&& fn) {
    if (!go->activeInHierarchy()) return;
    fn(go);
    for (Transform* c : go->transform()->Children()) ForEachLive(c->gameObject(), fn);
}
}  // namespace

// "/a/b" becomes "a/b" and must start at a root, while "/a" becomes "a" and matches at any depth.
GameObject* GameObject::Find(std::string_view path) {
    if (!path.empty() && path[0] == '/') path.remove_prefix(1);
    bool isPath = path.find('/') != std::string_view::npos;
    for (auto& scene : SceneList::All()) {
        for (GameObject* root : scene->roots) {
            if (isPath) {
                GameObject* f = FindPathFrom(root, path);
                // An inactive match does not end the search; the next root may hold an active one.
                if (f && f->activeInHierarchy()) return f;
            } else if (GameObject* f = FindByName(root, path)) {
                return f;
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> LoadedRootObjects() {
    std::vector<GameObject*> out;
    for (auto& scene : SceneList::All())
        for (GameObject* root : scene->roots)
            if (!root->IsDestroyPending()) out.push_back(root);
    return out;
}

// Collects every match before taking the first, so it costs a full walk.
GameObject* GameObject::FindWithTag(std::string_view tagName) {
    auto all = FindGameObjectsWithTag(tagName);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tagName) {
    std::vector<GameObject*> out;
    for (auto& scene : SceneList::All())
        for (GameObject* root : scene->roots)
            ForEachLive(root, [&](GameObject* g) {
                if (g->tag == tagName) out.push_back(g);
            });
    return out;
}

}  // namespace kesh

KESH_TYPE(kesh::GameObject) {}
