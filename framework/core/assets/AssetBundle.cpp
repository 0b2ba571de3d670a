/*
 * Opens content folders as bundles, one per canonical path, and caches the assets read from them.
 * The shared list owns the open bundles, and callers get plain pointers that end with Unload. Each
 * bundle keeps its loaded assets by type and name, and its destructor decides which of them go
 * with it.
 */
#include "framework/core/assets/AssetBundle.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Lifecycle.h"
#include "engine/scene/Resources.h"

namespace fs = std::filesystem;

namespace kesh {

namespace {
// Never destroyed at exit: bundles may hold templates, which go with the lifecycle store.
std::vector<std::unique_ptr<AssetBundle>>& Open() {
    static auto* open = new std::vector<std::unique_ptr<AssetBundle>>();
    return *open;
}
}  // namespace

AssetBundle::AssetBundle(std::string folderPath) : folder(std::move(folderPath)) { name = fs::path(folder).filename().string(); }

AssetBundle::~AssetBundle() {
    if (keepTemplates) return;
    // Entries with an owned pointer are freed by the map itself; the others are destroyed here,
    // unless Unload asked to keep them.
    for (auto& [key, entry] : loaded)
        if (!entry.owned && entry.asset) DestroyImmediate(entry.asset.get());
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& folderPath) {
    std::error_code ec;
    if (!fs::is_directory(folderPath, ec)) return nullptr;
    // Different spellings of one folder, such as "a/../b" and "b", resolve to the same path and so
    // share one bundle.
    std::string canonical = fs::weakly_canonical(folderPath, ec).string();
    for (auto& b : Open())
        if (b->folder == canonical) return b.get();
    Open().push_back(std::unique_ptr<AssetBundle>(new AssetBundle(canonical)));
    return Open().back().get();
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> out;
    for (auto& b : Open()) out.push_back(b.get());
    return out;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(folder, ec)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), folder, ec);
        std::string text = rel.generic_string();
        // "Prefabs/Card.json" is "Prefabs/Card"; "Materials/x.mat.json" is "Materials/x".
        auto slash = text.rfind('/');
        // The search starts after the last slash, so a dot in a folder name is not taken for an
        // extension: "v1.2/Card.json" gives "v1.2/Card".
        auto dot = text.find('.', slash == std::string::npos ? 0 : slash + 1);
        names.push_back(dot == std::string::npos ? text : text.substr(0, dot));
    }
    std::sort(names.begin(), names.end());
    // "Card.json" and "Card.png" both shorten to "Card". The sort brings such duplicates together
    // for unique and is also what the binary search in Contains relies on.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool AssetBundle::Contains(const std::string& assetName) const {
    auto names = GetAllAssetNames();
    return std::binary_search(names.begin(), names.end(), assetName);
}

Object* AssetBundle::LoadAsset(const std::string& assetName, const TypeInfo& type) {
    // The type is part of the key, so one name requested as two types gives two entries. An entry
    // whose asset has been destroyed is loaded again.
    std::string key = type.name + "|" + assetName;
    if (auto it = loaded.find(key); it != loaded.end() && it->second.asset) return it->second.asset.get();
    Loaded entry;
    Object* asset = Resources::LoadFrom(folder, assetName, type, entry.owned);
    // A failed load is not cached, so a later request tries again.
    if (!asset) return nullptr;
    entry.asset = Ptr<Object>(asset);
    loaded[key] = std::move(entry);
    return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Set before the bundle is released, because the destructor reads it.
    keepTemplates = !unloadAllLoadedObjects;
    auto& open = Open();
    auto it = std::find_if(open.begin(), open.end(), [this](const auto& b) { return b.get() == this; });
    if (it == open.end()) return;
    std::unique_ptr<AssetBundle> self = std::move(*it);
    open.erase(it);
    // `self` frees this bundle on return; nothing here is touched after that.
}

}  // namespace kesh
