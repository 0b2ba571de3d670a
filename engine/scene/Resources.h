#pragma once
// Resources: assets loaded by path (without extension) from the content's Resources folder,
// cached while something refers to them. TextAsset and ScriptableObject (settings assets) are
// the asset kinds of this layer; other layers register loaders for their asset types.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/time/AsyncOperation.h"

namespace kesh {

class GameObject;

// Base of asset objects.
class Asset : public Object {
    KESH_OBJECT(Asset, Object)
public:
    // The resource path it was loaded from, empty for assets made at run time.
    std::string resourcePath;
};

class TextAsset : public Asset {
    KESH_OBJECT(TextAsset, Asset)
public:
    std::string text;
    const std::string& bytes() const { return text; }
};

// Settings assets: a JSON file {"type": "KeshSetting", "fields": {...}} (or the fields alone).
class ScriptableObject : public Asset {
    KESH_OBJECT(ScriptableObject, Asset)
public:
    // Called once its fields have been read.
    virtual void OnLoaded() {}
};

class ResourceRequest : public AsyncOperation {
public:
    Ptr<Object> asset;
};

class Resources {
public:
    using Loader = std::function<std::unique_ptr<Object>(const std::string& file, const std::string& path, const TypeInfo& want)>;
    // A loader for `type` (and types derived from it) reading files with these extensions, in order.
    static void RegisterLoader(const TypeInfo& type, std::vector<std::string> extensions, Loader loader);
    // The types that have a loader.
    static std::vector<const TypeInfo*> LoaderTypes();

    static void SetRoot(const std::string& resourcesFolder);
    static const std::string& Root();

    // Null when there is no such file or it does not load. A file that failed is read again (and
    // its error logged again) only once it has been written since.
    static Object* Load(std::string_view path, const TypeInfo& type);
    // Whether the file at `path` exists but failed to load (its error is already logged).
    static bool LoadFailed(std::string_view path, const TypeInfo& type);
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path, T::StaticType()));
    }
    // Completes on a later frame.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const TypeInfo& type);
    // Every asset of the type whose path starts with `folder`.
    static std::vector<Object*> LoadAll(std::string_view folder, const TypeInfo& type);
    // The file a path resolves to for the type, or empty.
    static std::string FindFile(std::string_view path, const TypeInfo& type);

    // One file of another folder laid out like the resource folder, read as `type` outside the
    // cache. `owned` holds what the caller now owns (templates live in the template scene instead,
    // until destroyed). Null when there is no such file or it does not read.
    static Object* LoadFrom(const std::string& folder, std::string_view path, const TypeInfo& type, std::unique_ptr<Object>& owned);

    // Frees cached assets that nothing else refers to; returns how many went.
    static int UnloadUnusedAssets();
    static void UnloadAsset(Object* asset);

    // Counts file loads (not cache hits), for tests.
    static int LoadCount();
    static int LoadCount(std::string_view path);
    static void ResetCounters();

private:
    friend struct EngineAccess;
    static void Internal_Clear();
};

}  // namespace kesh
