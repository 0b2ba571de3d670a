#pragma once
// The asset readers' caches: a short list of loaded assets by full resource path, oldest first,
// bounded by a maximum count. A hit does not move its entry, so eviction follows insertion order.
// ResourceReaderPrefabPool keeps templates, ResourceReaderPool pictures (sprites and textures).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/Graphic.h"

namespace kesh {

struct CacheData {
    std::string filePath;
    // The asset, or none when the load found nothing (or it was freed since).
    Ptr<Object> cacheData;
    // What the cache made itself (the stand-by sprite) and therefore keeps alive.
    std::shared_ptr<Object> ownedData;
};

// The list and its bound, shared by both caches.
class ResourceReaderCache {
public:
    ResourceReaderCache(MonoBehaviour* target, int maxCount) : _target(target), _maxCount(maxCount) {}
    ResourceReaderCache(const ResourceReaderCache&) = delete;
    ResourceReaderCache& operator=(const ResourceReaderCache&) = delete;
    ~ResourceReaderCache();

    // Appends, then drops the oldest entries while more than the maximum are kept.
    static void AddToPool(const std::string& filePath, std::vector<CacheData>& list, Ptr<Object> asset, std::shared_ptr<Object> owned,
                          int maxCount);
    void AddToPool(const std::string& filePath, Ptr<Object> asset, std::shared_ptr<Object> owned = nullptr) {
        AddToPool(filePath, _cacheList, std::move(asset), std::move(owned), _maxCount);
    }
    // The first entry with exactly this path, as T; none when missing, empty, freed or of another type.
    template <class T>
    static T* GetGOFromList(const std::vector<CacheData>& list, const std::string& filePath) {
        for (const CacheData& entry : list)
            if (entry.filePath == filePath) return dynamic_cast<T*>(entry.cacheData.get());
        return nullptr;
    }

    const std::vector<CacheData>& CacheList() const { return _cacheList; }
    // What caches made and no longer list but something still shows; freed once nothing refers to it.
    static size_t RetiredCount();
    int MaxCount() const { return _maxCount; }
    MonoBehaviour* Target() const { return _target.get(); }

protected:
    std::vector<CacheData> _cacheList;
    Ptr<MonoBehaviour> _target;
    int _maxCount;
};

class ResourceReaderPrefabPool : public ResourceReaderCache {
public:
    using ResourceReaderCache::ResourceReaderCache;

    // Loads the template through the cache (asynchronously on a miss) and places a copy under the
    // transform with local scale one, position zero and no rotation; a missing template places nothing.
    Routine LoadPrefab(std::string filePath, Transform* trans);
    Routine LoadForPrefab(std::string filePath, Transform* trans) { return LoadPrefab(std::move(filePath), trans); }
    // The cached template, else loaded at once (and cached, a missing one as none).
    GameObject* LoadPrefab(const std::string& filePath);
    static GameObject* SetPrefab(const GameObject* prefab, Transform* trans);
};

class ResourceReaderPool : public ResourceReaderCache {
public:
    using ResourceReaderCache::ResourceReaderCache;

    // A missing sprite shows (and caches) a stand-by sprite; a missing texture is cached as none,
    // so it is looked for again on every request.
    Routine LoadImage(std::string filePath, Image* image);
    Routine LoadImage(std::string filePath, RawImage* image);
    Routine LoadForImage(std::string filePath, Image* image) { return LoadImage(std::move(filePath), image); }
    Routine LoadForImage(std::string filePath, RawImage* image) { return LoadImage(std::move(filePath), image); }

    static void SetImage(Sprite* sprite, Image* image);
    static void SetImage(Texture2D* texture, RawImage* image);
    // A blank 200 x 200 texture under a 100 x 100 sprite at (0.5, 0.5), pivot in the middle.
    static std::shared_ptr<Sprite> MakeStandBySprite();
};

}  // namespace kesh
