#include "engine/scene/ContentReader.h"

#include <functional>
#include <map>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/scene/Resources.h"

namespace kesh {

namespace {

std::string IdKey(const Json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return std::to_string(id.get<long long>());
    return {};
}

// Resolves references once every object of the document exists.
class DocReadContext : public ReadContext {
public:
    explicit DocReadContext(std::string source) : source(std::move(source)) {}

    std::map<std::string, Object*> ids;
    std::vector<Ptr<Object>> externals;
    std::string source;

    void RequestRef(const Json& spec, const TypeInfo& want, std::function<void(Object*)> assign) override {
        pending.push_back({spec, &want, std::move(assign)});
    }

    void ResolveAll() {
        for (auto& p : pending) p.assign(Resolve(p.spec, *p.want));
        pending.clear();
    }

private:
    struct Pending {
        Json spec;
        const TypeInfo* want;
        std::function<void(Object*)> assign;
    };
    std::vector<Pending> pending;

    Object* Adapt(Object* found, const TypeInfo& want) {
        if (!found) return nullptr;
        if (found->GetType().IsA(want)) return found;
        if (auto* go = dynamic_cast<GameObject*>(found)) {
            if (want.isComponent) return go->GetComponent(want);
        }
        if (auto* c = dynamic_cast<Component*>(found)) {
            if (GameObject::StaticType().IsA(want) || want.IsA(GameObject::StaticType())) return c->gameObject();
            if (want.isComponent) return c->gameObject()->GetComponent(want);
        }
        return nullptr;
    }

    Object* Resolve(const Json& spec, const TypeInfo& want) {
        if (spec.is_string()) return LoadAsset(spec.get<std::string>(), want);
        if (spec.is_number_integer()) return ById(spec, want);
        if (!spec.is_object()) return nullptr;
        if (auto it = spec.find("ref"); it != spec.end()) return ById(*it, want);
        if (auto it = spec.find("ext"); it != spec.end() && it->is_number_integer()) {
            size_t i = it->get<size_t>();
            return i < externals.size() ? Adapt(externals[i].get(), want) : nullptr;
        }
        if (auto it = spec.find("asset"); it != spec.end() && it->is_string()) return LoadAsset(it->get<std::string>(), want);
        return nullptr;
    }

    Object* ById(const Json& id, const TypeInfo& want) {
        auto it = ids.find(IdKey(id));
        if (it == ids.end()) {
            Debug::LogError("unresolved reference " + IdKey(id) + " in " + source);
            return nullptr;
        }
        return Adapt(it->second, want);
    }

    Object* LoadAsset(const std::string& path, const TypeInfo& want) {
        if (path.empty()) return nullptr;
        Object* o = Resources::Load(path, want);
        if (!o) Debug::LogError("missing asset " + path + " (" + want.name + ") in " + source);
        return o;
    }
};

GameObject* CopyUnactivated(const GameObject& original, Transform* parent, Scene* scene, bool asTemplate);

struct Builder {
    DocReadContext& ctx;
    bool asTemplate;

    void ReadTransform(Transform& t, const Json& j) {
        if (!j.is_object()) return;
        Json fields = j;
        if (auto p = j.find("position"); p != j.end()) fields["localPosition"] = *p;
        if (auto s = j.find("scale"); s != j.end()) fields["localScale"] = *s;
        if (auto r = j.find("rotation"); r != j.end()) {
            if (r->is_array() && r->size() == 3) {
                Vector3 e{(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>()};
                Quaternion q = Quaternion::Euler(e);
                fields["localRotation"] = Json::array({q.x, q.y, q.z, q.w});
            } else if (r->is_number()) {
                Quaternion q = Quaternion::Euler(0, 0, r->get<float>());
                fields["localRotation"] = Json::array({q.x, q.y, q.z, q.w});
            } else {
                fields["localRotation"] = *r;
            }
        }
        t.GetType().ReadFields(t, fields, ctx);
    }

    void Register(const Json& j, Object* o) {
        if (auto id = j.find("id"); id != j.end()) {
            std::string key = IdKey(*id);
            if (!key.empty()) ctx.ids[key] = o;
        }
    }

    GameObject* Build(const Json& j, Transform* parent, Scene* scene) {
        if (!j.is_object()) return nullptr;
        if (auto t = j.find("template"); t != j.end() && t->is_string()) return BuildFromTemplate(j, t->get<std::string>(), parent, scene);
        bool rect = j.contains("rectTransform");
        auto owned = std::make_unique<GameObject>();
        GameObject* go = owned.get();
        go->name = j.value("name", std::string("GameObject"));
        go->layer = j.value("layer", 0);
        go->tag = j.value("tag", std::string("Untagged"));
        go->Internal_SetActiveSelf(j.value("active", true));
        go->isTemplate = asTemplate;
        Lifecycle::Adopt(std::move(owned));
        std::unique_ptr<Transform> tr = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
        go->Internal_Attach(std::move(tr), {}, true);
        Link(go, parent, scene);
        Register(j, go);
        if (auto tj = j.find("transform"); tj != j.end()) {
            ReadTransform(*go->transform(), *tj);
            Register(*tj, go->transform());
        }
        if (auto rj = j.find("rectTransform"); rj != j.end()) {
            ReadTransform(*go->transform(), *rj);
            Register(*rj, go->transform());
        }
        if (auto comps = j.find("components"); comps != j.end() && comps->is_array())
            for (const Json& cj : *comps) BuildComponent(go, cj);
        if (auto kids = j.find("children"); kids != j.end() && kids->is_array())
            for (const Json& kj : *kids) Build(kj, go->transform(), nullptr);
        return go;
    }

    void BuildComponent(GameObject* go, const Json& cj) {
        std::string typeName = cj.value("type", std::string());
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        if (!type || !type->isComponent || !type->factory) {
            Debug::LogError("unknown component type '" + typeName + "' on " + go->HierarchyPath() + " in " + ctx.source);
            return;
        }
        std::unique_ptr<Reflectable> made = type->factory();
        std::unique_ptr<Component> c(static_cast<Component*>(made.release()));
        Component* raw = go->Internal_Attach(std::move(c), HookFlags{type->hasUpdate, type->hasLateUpdate, type->hasFixedUpdate}, true);
        if (!raw) return;
        if (auto* b = dynamic_cast<Behaviour*>(raw); b && cj.contains("enabled") && cj["enabled"].is_boolean())
            b->SetEnabled(cj["enabled"].get<bool>());
        Register(cj, raw);
        if (auto f = cj.find("fields"); f != cj.end()) type->ReadFields(*raw, *f, ctx);
    }

    GameObject* BuildFromTemplate(const Json& j, const std::string& path, Transform* parent, Scene* scene) {
        auto* tpl = Resources::Load<GameObject>(path);
        if (!tpl) {
            Debug::LogError("missing template " + path + " in " + ctx.source);
            return nullptr;
        }
        GameObject* go = CopyUnactivated(*tpl, parent, scene, asTemplate);
        if (!go) return nullptr;
        if (j.contains("name")) go->name = j["name"].get<std::string>();
        if (j.contains("active")) go->Internal_SetActiveSelf(j["active"].get<bool>());
        if (auto tj = j.find("transform"); tj != j.end()) ReadTransform(*go->transform(), *tj);
        if (auto rj = j.find("rectTransform"); rj != j.end()) ReadTransform(*go->transform(), *rj);
        Register(j, go);
        return go;
    }

    void Link(GameObject* go, Transform* parent, Scene* scene) {
        if (parent) {
            go->transform()->parentTransform = parent;
            parent->children.push_back(go->transform());
        } else if (scene) {
            go->rootScene = scene;
            scene->roots.push_back(go);
        }
    }
};

void ActivateTree(GameObject* root) {
    // Newly built objects are inactive in the hierarchy until now.
    root->Internal_RefreshActive();
}

// Writes a live hierarchy as a document, giving every object and component of it an id.
class CopyWriteContext : public WriteContext {
public:
    std::unordered_map<const Object*, int> ids;
    std::vector<Ptr<Object>> externals;

    Json WriteRef(const Object* target) override {
        if (!target) return Json();
        if (auto it = ids.find(target); it != ids.end()) return Json{{"ref", it->second}};
        for (size_t i = 0; i < externals.size(); ++i)
            if (externals[i].get() == target) return Json{{"ext", i}};
        externals.emplace_back(const_cast<Object*>(target));
        return Json{{"ext", externals.size() - 1}};
    }

    void AssignIds(const GameObject& go) {
        int next = static_cast<int>(ids.size()) + 1;
        ids[&go] = next++;
        for (auto& c : go.Components()) ids[c.get()] = static_cast<int>(ids.size()) + 1;
        for (Transform* child : go.transform()->Children()) AssignIds(*child->gameObject());
    }

    Json Write(const GameObject& go) {
        Json j;
        j["id"] = ids[&go];
        j["name"] = go.name;
        j["active"] = go.activeSelf();
        j["layer"] = go.layer;
        j["tag"] = go.tag;
        Transform* t = go.transform();
        Json tj = t->GetType().WriteFields(*t, *this);
        tj["id"] = ids[t];
        j[dynamic_cast<RectTransform*>(t) ? "rectTransform" : "transform"] = tj;
        Json comps = Json::array();
        for (auto& c : go.Components()) {
            if (c.get() == t || c->IsDestroyPending()) continue;
            Json cj;
            cj["type"] = c->GetType().name;
            cj["id"] = ids[c.get()];
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) cj["enabled"] = b->enabled();
            cj["fields"] = c->GetType().WriteFields(*c, *this);
            comps.push_back(std::move(cj));
        }
        j["components"] = std::move(comps);
        Json kids = Json::array();
        for (Transform* child : t->Children())
            if (!child->gameObject()->IsDestroyPending()) kids.push_back(Write(*child->gameObject()));
        j["children"] = std::move(kids);
        return j;
    }
};

}  // namespace

std::vector<GameObject*> ContentReader::BuildScene(const Json& doc, Scene* scene, const std::string& source) {
    std::vector<GameObject*> roots;
    DocReadContext ctx(source);
    Builder b{ctx, false};
    const Json* list = nullptr;
    if (auto it = doc.find("objects"); it != doc.end() && it->is_array()) list = &*it;
    if (list)
        for (const Json& j : *list)
            if (GameObject* go = b.Build(j, nullptr, scene)) roots.push_back(go);
    ctx.ResolveAll();
    for (GameObject* r : roots) ActivateTree(r);
    return roots;
}

GameObject* ContentReader::BuildTemplate(const Json& doc, const std::string& source) {
    DocReadContext ctx(source);
    Builder b{ctx, true};
    const Json* rootJson = &doc;
    if (auto it = doc.find("root"); it != doc.end()) rootJson = &*it;
    else if (auto o = doc.find("objects"); o != doc.end() && o->is_array() && o->size() == 1) rootJson = &(*o)[0];
    GameObject* root = b.Build(*rootJson, nullptr, SceneList::Templates());
    ctx.ResolveAll();
    return root;
}

void ContentReader::ReadObjectFields(Reflectable& target, const Json& fields, const std::string& source) {
    DocReadContext ctx(source);
    target.GetType().ReadFields(target, fields, ctx);
    ctx.ResolveAll();
}

namespace {
GameObject* CopyUnactivated(const GameObject& original, Transform* parent, Scene* scene, bool asTemplate) {
    CopyWriteContext w;
    w.AssignIds(original);
    Json doc = w.Write(original);
    DocReadContext ctx("copy of " + original.name);
    ctx.externals = w.externals;
    Builder b{ctx, asTemplate};
    GameObject* go = b.Build(doc, parent, parent ? nullptr : scene);
    ctx.ResolveAll();
    return go;
}
}  // namespace

GameObject* ContentReader::Copy(const GameObject& original, Transform* parent, bool worldPositionStays, const std::string& nameSuffix) {
    GameObject* go = CopyUnactivated(original, parent, parent ? nullptr : SceneList::Active(), false);
    if (!go) return nullptr;
    go->name += nameSuffix;
    if (worldPositionStays) {
        go->transform()->SetPosition(original.transform()->position());
        go->transform()->SetRotation(original.transform()->rotation());
    }
    ActivateTree(go);
    return go;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->IsAlive()) {
        Debug::LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    return ContentReader::Copy(*original, parent, worldPositionStays, "(Clone)");
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* go = Instantiate(original, parent, false);
    if (!go) return nullptr;
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    return go;
}

void DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    GameObject* root = go->transform()->root()->gameObject();
    Scene* persistent = SceneList::Persistent();
    if (root->rootScene == persistent) return;
    root->transform()->Internal_Unlink();
    root->rootScene = persistent;
    persistent->roots.push_back(root);
}

}  // namespace kesh
