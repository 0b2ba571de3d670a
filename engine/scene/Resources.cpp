/*
 * Turns a resource path and a wanted type into a loaded object. A request picks the loader of the
 * type itself, of its nearest base, or of a type derived from it. Load goes from cache to file to
 * loader and caches the result, while LoadFrom reads another folder and leaves the cache alone.
 * Cache, failure list and counters share one state without locking, so calls belong on one thread;
 * LoadAsync merely defers the same Load. The loaders for text, settings and templates register
 * themselves during static initialisation.
 */
#include "engine/scene/Resources.h"
#include "engine/core/EngineAccess.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/ConfinedPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonIO.h"
#include "engine/core/Lifecycle.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Engine.h"

namespace fs = std::filesystem;

namespace kesh {

namespace {
struct LoaderEntry {
    const TypeInfo* type;
    // Tried in this order: with {".asset.json", ".json"} the path "a" reads a.asset.json even when
    // a.json exists too.
    std::vector<std::string> extensions;
    Resources::Loader loader;
};

struct CacheEntry {
    std::unique_ptr<Object> owned;  // null for templates, which live in the template scene
    Ptr<Object> asset;
};

struct ResourceState {
    std::string root = "content/Resources";
    std::vector<LoaderEntry> loaders;
    std::map<std::string, CacheEntry> cache;  // key: loader type + "|" + path
    // Keyed by path alone, so loads of one path through different loaders add up here.
    std::map<std::string, int, std::less<>> loadsByPath;
    // Files that failed to load, with the time they were written: each is read again (and its
    // error logged again) only once it changes, not on every call that asks for it.
    std::map<std::string, fs::file_time_type> failed;
    int loads = 0;
};

// Built on first use, because loaders register from static constructors, which may run before a
// plain global of another source file would be ready.
ResourceState& S() {
    static ResourceState s;
    return s;
}

// Walks from the type up through its bases, so the nearest registered ancestor wins: a settings
// class without a loader of its own gets the one for ScriptableObject.
const LoaderEntry* FindLoader(const TypeInfo& type) {
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const auto& l : S().loaders)
            if (l.type == t) return &l;
    // A base type asked for (Object, Asset): the first loader whose type derives from it.
    for (const auto& l : S().loaders)
        if (l.type->IsA(type)) return &l;
    return nullptr;
}

// Strips leading slashes, so "/ui/a" and "ui/a" share one cache key, one failure record and one
// load count.
std::string Normalise(std::string_view path) {
    std::string p(path);
    while (!p.empty() && p.front() == '/') p.erase(0, 1);
    return p;
}

// A resource path stays inside the folder it is read from; one that would leave it is refused
// (logged once per call that asks for it) and reads as missing.
bool Confined(const std::string& folder, const std::string& path, const TypeInfo& type) {
    if (path.empty()) return false;  // no asset named: nothing to read, nothing to report
    ConfinedPath placed = ConfinedPath::Inside(folder, path, "resource path (" + type.name + ")");
    if (placed) return true;
    ContentReader::ReportError(placed.error);
    return false;
}
}  // namespace

// Keeps one entry per type: registering a type again replaces its extensions and loader in place,
// so its position in the search order stays. Assets already cached are not reloaded.
void Resources::RegisterLoader(const TypeInfo& type, std::vector<std::string> extensions, Loader loader) {
    for (auto& l : S().loaders)
        if (l.type == &type) {
            l.extensions = std::move(extensions);
            l.loader = std::move(loader);
            return;
        }
    S().loaders.push_back({&type, std::move(extensions), std::move(loader)});
}

std::vector<const TypeInfo*> Resources::LoaderTypes() {
    std::vector<const TypeInfo*> types;
    for (const auto& l : S().loaders) types.push_back(l.type);
    return types;
}

void Resources::SetRoot(const std::string& folder) { S().root = folder; }
const std::string& Resources::Root() { return S().root; }

// Returns the first extension that names a regular file. A path that leaves the root gives the
// same empty result as a missing file and is not reported here; Load reports it through Confined
// before it gets this far.
std::string Resources::FindFile(std::string_view path, const TypeInfo& type) {
    const LoaderEntry* l = FindLoader(type);
    if (!l) return {};
    std::string p = Normalise(path);
    if (!ConfinedPath::Inside(S().root, p, "")) return {};
    std::string base = S().root + "/" + p;
    for (const auto& ext : l->extensions) {
        std::string file = base + ext;
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return {};
}

Object* Resources::LoadFrom(const std::string& folder, std::string_view rawPath, const TypeInfo& type, std::unique_ptr<Object>& owned) {
    owned.reset();
    const LoaderEntry* l = FindLoader(type);
    if (!l) return nullptr;
    std::string path = Normalise(rawPath);
    if (!Confined(folder, path, type)) return nullptr;
    // The first existing file decides. If its loader fails, the result is null and later
    // extensions are not tried.
    for (const auto& ext : l->extensions) {
        std::string file = folder + "/" + path + ext;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        std::unique_ptr<Object> made = l->loader(file, path, type);
        if (!made) return nullptr;
        Object* raw = made.get();
        if (raw->name.empty()) raw->name = fs::path(path).filename().string();
        if (!dynamic_cast<GameObject*>(raw))
            owned = std::move(made);
        else
            made.release();  // templates are owned by the lifecycle store
        return raw->GetType().IsA(type) ? raw : nullptr;
    }
    return nullptr;
}

// A cache hit returns before the disk is touched, so a changed file is not noticed while its asset
// stays cached. Only a request that finds a file and is not held back by an earlier failure
// reaches the loader.
Object* Resources::Load(std::string_view rawPath, const TypeInfo& type) {
    const LoaderEntry* l = FindLoader(type);
    if (!l) {
        Debug::LogError("no resource loader for type " + type.name);
        return nullptr;
    }
    std::string path = Normalise(rawPath);
    if (!Confined(S().root, path, type)) return nullptr;
    // The key uses the loader's type, not the requested one, so asking for a base type and for a
    // derived type can share one cached object.
    std::string key = l->type->name + "|" + path;
    auto it = S().cache.find(key);
    if (it != S().cache.end()) {
        // A live entry of the wrong type gives null without another load. An entry whose object
        // has been destroyed is dropped below and loaded afresh.
        if (Object* o = it->second.asset.get()) return o->GetType().IsA(type) ? o : nullptr;
        S().cache.erase(it);
    }
    // Passing the loader's own type makes FindFile settle on the same loader, and so on the same
    // extensions, as the one chosen above.
    std::string file = FindFile(path, *l->type);
    if (file.empty()) return nullptr;
    std::error_code ec;
    fs::file_time_type written = fs::last_write_time(file, ec);
    if (auto f = S().failed.find(key); f != S().failed.end()) {
        // An unchanged write time means the same failure again, so the loader is skipped. If the
        // time has changed or cannot be read, the record is dropped and the file gets another try.
        if (!ec && f->second == written) return nullptr;
        S().failed.erase(f);
    }
    ++S().loads;
    // Counted before the loader runs, so failed attempts count as well.
    ++S().loadsByPath[path];
    std::unique_ptr<Object> made = l->loader(file, path, type);
    if (!made) {
        // Without a readable write time there is nothing to compare later, so the failure is not
        // recorded and the next call tries again.
        if (!ec) S().failed[key] = written;
        return nullptr;
    }
    Object* raw = made.get();
    if (auto* asset = dynamic_cast<Asset*>(raw)) asset->resourcePath = path;
    // An asset that brings no name takes the last part of its path: "ui/icons/a" becomes "a".
    if (raw->name.empty()) raw->name = fs::path(path).filename().string();
    CacheEntry entry;
    entry.asset = Ptr<Object>(raw);
    if (!dynamic_cast<GameObject*>(raw))
        entry.owned = std::move(made);
    else
        made.release();  // templates are owned by the lifecycle store
    S().cache[key] = std::move(entry);
    return raw->GetType().IsA(type) ? raw : nullptr;
}

bool Resources::LoadFailed(std::string_view rawPath, const TypeInfo& type) {
    const LoaderEntry* l = FindLoader(type);
    return l && S().failed.contains(l->type->name + "|" + Normalise(rawPath));
}

// The path is copied because the caller's view may be gone when the deferred work runs. The type
// is kept by address and must live until then.
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, const TypeInfo& type) {
    auto request = std::make_shared<ResourceRequest>();
    std::string p(path);
    const TypeInfo* t = &type;
    Engine::Defer([request, p, t] {
        // The asset is stored before completion, so whoever waits on the request finds it there. A
        // failed load completes too, with a null asset.
        request->asset = Ptr<Object>(Load(p, *t));
        EngineAccess::Complete(request);
    });
    return request;
}

std::vector<Object*> Resources::LoadAll(std::string_view folder, const TypeInfo& type) {
    std::vector<Object*> out;
    const LoaderEntry* l = FindLoader(type);
    if (!l) return out;
    // The whole folder is asked for with the empty name.
    if (std::string f = Normalise(folder); !f.empty() && !Confined(S().root, f, type)) return out;
    fs::path dir = fs::path(S().root) / Normalise(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<std::string> paths;
    for (auto& e : fs::recursive_directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        std::string ext = e.path().extension().string();
        if (std::find(l->extensions.begin(), l->extensions.end(), ext) == l->extensions.end()) continue;
        fs::path rel = fs::relative(e.path(), S().root);
        rel.replace_extension();
        paths.push_back(rel.generic_string());
    }
    // Directory iteration has no defined order; sorting makes the load order and the returned list
    // the same on each run.
    std::sort(paths.begin(), paths.end());
    for (auto& p : paths)
        if (Object* o = Load(p, type)) out.push_back(o);
    return out;
}

int Resources::UnloadUnusedAssets() {
    int freed = 0;
    for (auto it = S().cache.begin(); it != S().cache.end();) {
        Object* o = it->second.asset.get();
        // Only the asset itself and this cache hold its handle: nothing else refers to it.
        bool unused = !o || EngineAccess::Handle(&it->second.asset).use_count() <= 2;
        // One further reference elsewhere raises the count to 3 and keeps the asset. Entries whose
        // object is already gone are removed too and count as freed.
        if (unused) {
            if (o && dynamic_cast<GameObject*>(o)) DestroyImmediate(o);
            ++freed;
            it = S().cache.erase(it);
        } else {
            ++it;
        }
    }
    return freed;
}

// Frees the asset even if others still refer to it. A template is destroyed explicitly because its
// cache entry does not own it; other assets die with their entry.
void Resources::UnloadAsset(Object* asset) {
    for (auto it = S().cache.begin(); it != S().cache.end(); ++it)
        if (it->second.asset.get() == asset) {
            if (dynamic_cast<GameObject*>(asset)) DestroyImmediate(asset);
            S().cache.erase(it);
            return;
        }
}

int Resources::LoadCount() { return S().loads; }
int Resources::LoadCount(std::string_view path) {
    auto it = S().loadsByPath.find(Normalise(path));
    return it == S().loadsByPath.end() ? 0 : it->second;
}
void Resources::ResetCounters() {
    S().loads = 0;
    S().loadsByPath.clear();
}
// Root folder and loaders stay registered, since the built-in loaders register only once per
// process. Clearing the failures lets files that failed before be read again.
void Resources::Internal_Clear() {
    S().cache.clear();
    S().failed.clear();
    ResetCounters();
}

// ---- built-in loaders ------------------------------------------------------------------------

namespace {
std::unique_ptr<Object> LoadText(const std::string& file, const std::string&, const TypeInfo&) {
    FileContent<std::string> read = FileRead::Text(file);
    if (!read) {
        ContentReader::ReportError("text asset is unreadable: " + read.error);
        return nullptr;
    }
    auto asset = std::make_unique<TextAsset>();
    asset->text = std::move(*read.value);
    return asset;
}

// Picks the class to create, makes an empty object through its factory, fills in the fields and
// then calls OnLoaded, which can therefore rely on them. Each failure is reported here and
// returned as null, which Load records.
std::unique_ptr<Object> LoadSettings(const std::string& file, const std::string& path, const TypeInfo& want) {
    JsonReadResult read = JsonIO::ParseFile(file);
    if (!read) {
        ContentReader::ReportError("settings asset " + path + " is unreadable: " + read.error);
        return nullptr;
    }
    const Json& doc = *read.json;
    if (!doc.is_object()) {
        ContentReader::ReportError("settings asset " + file + " must be a JSON object, not " + doc.dump().substr(0, 40));
        return nullptr;
    }
    // The requested type is only the default: a "type" entry in the file overrides it, and must
    // name a ScriptableObject or a class derived from it.
    const TypeInfo* type = &want;
    if (auto t = doc.find("type"); t != doc.end()) {
        if (!t->is_string()) {
            ContentReader::ReportError(file + " /type: the settings type must be a string, not " + t->dump().substr(0, 40));
            return nullptr;
        }
        type = TypeRegistry::Get().Find(t->get<std::string>());
        if (!type || !type->IsA(ScriptableObject::StaticType())) {
            ContentReader::ReportError(file + " /type: unknown settings type " + t->get<std::string>());
            return nullptr;
        }
    }
    if (!type->factory) {
        ContentReader::ReportError("settings type cannot be created: " + type->name + " (" + file + ")");
        return nullptr;
    }
    std::unique_ptr<Reflectable> made = type->factory();
    auto* so = dynamic_cast<ScriptableObject*>(made.get());
    // On a failed cast the object still belongs to made, which frees it. Only after a successful
    // cast is ownership given up and taken over by asset.
    if (!so) return nullptr;
    made.release();
    std::unique_ptr<Object> asset(so);
    // Without a "fields" entry the whole document is read as the fields.
    bool nested = doc.contains("fields");
    ContentReader::ReadObjectFields(*so, nested ? doc["fields"] : doc, file, nested ? "/fields" : "");
    so->OnLoaded();
    return asset;
}

std::unique_ptr<Object> LoadTemplate(const std::string& file, const std::string& path, const TypeInfo&) {
    JsonReadResult read = JsonIO::ParseFile(file);
    if (!read) {
        ContentReader::ReportError("template " + path + " is unreadable: " + read.error);
        return nullptr;
    }
    GameObject* root = ContentReader::BuildTemplate(*read.json, file);
    // The unique_ptr only satisfies the loader signature. Load and LoadFrom release it again for a
    // GameObject, and a null root counts as a failed load.
    return std::unique_ptr<Object>(root);
}

// Its one static instance registers the loaders before main uses them.
struct BuiltInLoaders {
    BuiltInLoaders() {
        Resources::RegisterLoader(TextAsset::StaticType(), {".txt", ".csv", ".json", ".bytes", ".xml", ".md"}, LoadText);
        Resources::RegisterLoader(ScriptableObject::StaticType(), {".asset.json", ".json"}, LoadSettings);
        Resources::RegisterLoader(GameObject::StaticType(), {".prefab.json", ".json"}, LoadTemplate);
    }
} builtInLoaders;
}  // namespace

}  // namespace kesh

KESH_TYPE(kesh::Asset) { t.Info().isAsset = true; }
KESH_TYPE(kesh::TextAsset) { KESH_FIELDS(kesh::TextAsset, text); }
KESH_TYPE(kesh::ScriptableObject) {}
