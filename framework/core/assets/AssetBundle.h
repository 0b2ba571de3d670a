#pragma once
// AssetBundle: a folder of content read as one bundle, laid out like the resource folder
// ("Prefabs/Card" is Prefabs/Card.json inside it). Bundles are opened by the asset reader and
// kept until unloaded; a bundle's assets are read on first request and kept with it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

class AssetBundle : public Object {
public:
    // The open bundle of that folder (the same one when it is already open); null when the folder
    // does not exist.
    static AssetBundle* LoadFromFile(const std::string& folder);
    // Every bundle that is open, in opening order.
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();

    const std::string& Folder() const { return folder; }
    // Asset names as paths inside the bundle without extension, sorted.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(const std::string& name) const;
    // The asset of that name as T, read once and kept; null when the bundle has none.
    Object* LoadAsset(const std::string& name, const TypeInfo& type);
    template <class T>
    T* LoadAsset(const std::string& name) {
        return dynamic_cast<T*>(LoadAsset(name, T::StaticType()));
    }
    // Closes the bundle (handles to it read null); with `unloadAllLoadedObjects` its assets go too,
    // else templates read from it stay.
    void Unload(bool unloadAllLoadedObjects);

    ~AssetBundle() override;

private:
    explicit AssetBundle(std::string folder);
    struct Loaded {
        Ptr<Object> asset;
        std::unique_ptr<Object> owned;
    };
    std::string folder;
    std::map<std::string, Loaded> loaded;
    bool keepTemplates = false;
};

}  // namespace kesh
