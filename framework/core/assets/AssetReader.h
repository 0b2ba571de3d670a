#pragma once
// AssetReader: the component singleton that performs the asynchronous loads of the asset readers.
// Results travel back through a one-element slot that the caller supplies and reads once the
// routine has finished; nothing is written to it when nothing loaded.

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Routine.h"
#include "framework/core/assets/AssetBundle.h"
#include "framework/core/assets/PathFormer.h"

namespace kesh {

// The caller's one-element result array.
template <class T>
using AssetSlot = std::shared_ptr<std::array<Ptr<T>, 1>>;

template <class T>
AssetSlot<T> MakeAssetSlot() {
    return std::make_shared<std::array<Ptr<T>, 1>>();
}

class AssetReader : public PathFormer<AssetReader> {
    KESH_OBJECT(AssetReader, MonoBehaviour)
public:
    // Resource loads, by path without extension relative to the resource folders. Each step runs
    // the next as a nested routine and waits for it.
    template <class T>
    Routine ReadAssetWithRerousesLoadWithFileName(std::string filePath, AssetSlot<T> slot) {
        co_await ReadAssetWithRerousesLoad<T>(resouPath + "/" + folderName, std::move(filePath), slot);
    }
    template <class T>
    Routine ReadAssetWithRerousesLoadWithFileName(std::string folder, std::string filePath, AssetSlot<T> slot) {
        co_await ReadAssetWithRerousesLoad<T>(resouPath, folder + "/" + filePath, slot);
    }
    template <class T>
    Routine ReadAssetWithRerousesLoad(std::string rootPath, std::string filePath, AssetSlot<T> slot) {
        co_await ReadAssetWithRerousesLoad<T>(rootPath + "/" + filePath, slot);
    }
    // An asynchronous load of the path as T, checked once per frame; the asset goes into the slot.
    template <class T>
    Routine ReadAssetWithRerousesLoad(std::string allfilePath, AssetSlot<T> slot) {
        std::shared_ptr<ResourceRequest> request = Resources::LoadAsync(allfilePath, T::StaticType());
        while (!request->isDone()) co_await NextFrame{};
        if (T* asset = dynamic_cast<T*>(request->asset.get())) (*slot)[0] = asset;
    }

    // Asset bundles, by file path under `rootPath` + "/" + `folderName` (a bundle is a folder of
    // content). A missing bundle leaves the slot as it was.
    Routine ReadAssetWithFileName(std::string filePath, AssetSlot<AssetBundle> slot) {
        co_await ReadAssetFromPath(rootPath + "/" + folderName, std::move(filePath), slot);
    }
    Routine ReadAssetFromPath(std::string root, std::string filePath, AssetSlot<AssetBundle> slot) {
        co_await ReadAssetFromPath(root + "/" + filePath, slot);
    }
    // Opens the bundle on a later frame, as an asynchronous load would.
    Routine ReadAssetFromPath(std::string allfilePath, AssetSlot<AssetBundle> slot) {
        co_await NextFrame{};
        if (AssetBundle* bundle = AssetBundle::LoadFromFile(allfilePath)) (*slot)[0] = bundle;
    }

    // Frees every loaded asset that nothing refers to.
    static void Collect() { Resources::UnloadUnusedAssets(); }
};

}  // namespace kesh
