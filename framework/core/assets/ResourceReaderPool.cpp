/*
 * Serves templates, sprites and textures through a bounded list. A request looks up its path,
 * loads on a miss, records the result even when it is null, and then places or shows it. Sprites
 * the cache made itself move to a process-wide retired list when their entry goes, so one still on
 * screen outlives its cache. The routines copy the path and hold their targets in Ptr, because
 * either could disappear while the load is suspended.
 */
#include "framework/core/assets/ResourceReaderPool.h"

#include "engine/core/Debug.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "framework/core/assets/AssetReader.h"

namespace kesh {
namespace {

void LogMissing(const std::string& filePath) { Debug::LogError("读取资源不存在：" + filePath); }

// Never destroyed at exit: what is kept here may still be on screen then.
std::vector<std::shared_ptr<Object>>& Retired() {
    static auto* retired = new std::vector<std::shared_ptr<Object>>();
    return *retired;
}

// An evicted entry's own asset stays while some handle other than the object's own refers to it
// (an image showing the stand-by sprite); the rest go now.
void Retire(std::shared_ptr<Object> owned) {
    // A count of 1 is the object's own handle alone. The sweep runs only inside this function, so
    // a retired asset is freed at the next call, not at the moment its last image lets go.
    std::erase_if(Retired(), [](const std::shared_ptr<Object>& o) { return o->Handle().use_count() <= 1; });
    if (owned && owned->Handle().use_count() > 1) Retired().push_back(std::move(owned));
}

}  // namespace

void ResourceReaderCache::AddToPool(const std::string& filePath, std::vector<CacheData>& list, Ptr<Object> asset,
                                    std::shared_ptr<Object> owned, int maxCount) {
    list.push_back({filePath, std::move(asset), std::move(owned)});
    // With a maximum of 1, adding B to a list holding A makes the size 2, so A is dropped and B
    // stays. With 0 the new entry itself goes at once, and the empty test ends the loop for a
    // negative maximum.
    while (static_cast<int>(list.size()) > maxCount && !list.empty()) {
        // The owned asset is moved out and the entry erased first, so that the entry's own
        // cacheData is not among the handles Retire counts.
        std::shared_ptr<Object> evicted = std::move(list.front().ownedData);
        list.erase(list.begin());
        Retire(std::move(evicted));
    }
}

ResourceReaderCache::~ResourceReaderCache() {
    for (CacheData& entry : _cacheList) {
        // As in AddToPool, the entry's own reference goes first and only outside ones are counted.
        entry.cacheData.reset();
        Retire(std::move(entry.ownedData));
    }
}

size_t ResourceReaderCache::RetiredCount() {
    // A null asset makes this a pure sweep, so the count leaves out what nothing shows any more.
    Retire(nullptr);
    return Retired().size();
}

Routine ResourceReaderPrefabPool::LoadPrefab(std::string filePath, Transform* trans) {
    // Wrapped before the first suspension. Afterwards the raw trans is only compared with null,
    // which tells a call without a parent from one whose parent was destroyed.
    Ptr<Transform> parent(trans);
    Ptr<GameObject> prefab(GetGOFromList<GameObject>(_cacheList, filePath));
    if (!prefab) {
        AssetSlot<GameObject> slot = MakeAssetSlot<GameObject>();
        co_await AssetReader::instance()->ReadAssetWithRerousesLoad<GameObject>(filePath, slot);
        prefab = (*slot)[0];
        if (!prefab) LogMissing(filePath);
        AddToPool(filePath, prefab);
    }
    // A parent destroyed during the load gets nothing.
    if (prefab && (parent || !trans)) SetPrefab(prefab.get(), parent.get());
}

GameObject* ResourceReaderPrefabPool::LoadPrefab(const std::string& filePath) {
    if (GameObject* cached = GetGOFromList<GameObject>(_cacheList, filePath)) return cached;
    GameObject* prefab = Resources::Load<GameObject>(filePath);
    if (!prefab) LogMissing(filePath);
    AddToPool(filePath, prefab);
    return prefab;
}

GameObject* ResourceReaderPrefabPool::SetPrefab(const GameObject* prefab, Transform* trans) {
    GameObject* copy = Instantiate(prefab, trans);
    if (!copy) return nullptr;
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalRotation(Quaternion::identity());
    return copy;
}

Routine ResourceReaderPool::LoadImage(std::string filePath, Image* target) {
    Ptr<Image> image(target);
    Ptr<Sprite> sprite(GetGOFromList<Sprite>(_cacheList, filePath));
    if (!sprite) {
        // Until the picture arrives the image shows nothing rather than the one it showed before.
        if (image) image->SetEnabled(false);
        AssetSlot<Sprite> slot = MakeAssetSlot<Sprite>();
        co_await AssetReader::instance()->ReadAssetWithRerousesLoad<Sprite>(filePath, slot);
        sprite = (*slot)[0];
        std::shared_ptr<Sprite> standBy;
        if (!sprite) {
            LogMissing(filePath);
            // The Ptr in sprite does not own the object. standBy keeps it alive until the cache
            // entry takes its share.
            standBy = MakeStandBySprite();
            sprite = standBy.get();
        }
        AddToPool(filePath, sprite, standBy);
    }
    // An image destroyed during the load is skipped, but the picture is cached by then for later
    // requests.
    if (image) SetImage(sprite.get(), image.get());
}

Routine ResourceReaderPool::LoadImage(std::string filePath, RawImage* target) {
    Ptr<RawImage> image(target);
    Ptr<Texture2D> texture(GetGOFromList<Texture2D>(_cacheList, filePath));
    if (!texture) {
        if (image) image->SetEnabled(false);
        AssetSlot<Texture2D> slot = MakeAssetSlot<Texture2D>();
        co_await AssetReader::instance()->ReadAssetWithRerousesLoad<Texture2D>(filePath, slot);
        texture = (*slot)[0];
        // There is no stand-by for textures: SetImage receives null and leaves the image disabled.
        if (!texture) LogMissing(filePath);
        AddToPool(filePath, texture);
    }
    if (image) SetImage(texture.get(), image.get());
}

void ResourceReaderPool::SetImage(Sprite* sprite, Image* image) {
    image->sprite = sprite;
    // Also undoes the disabling done by LoadImage on a miss, once there is a picture.
    image->SetEnabled(sprite != nullptr);
    image->SetNativeSize();
}

void ResourceReaderPool::SetImage(Texture2D* texture, RawImage* image) {
    image->texture = texture;
    image->SetEnabled(texture != nullptr);
    image->SetNativeSize();
}

std::shared_ptr<Sprite> ResourceReaderPool::MakeStandBySprite() {
    auto texture = std::make_unique<Texture2D>(200, 200);
    std::shared_ptr<Sprite> sprite = Sprite::Create(texture.get(), Rect{0.5f, 0.5f, 100, 100}, {0.5f, 0.5f});
    // Sprite::Create was given a raw pointer, so the sprite takes over the texture and both live
    // equally long.
    sprite->ownedTexture = std::move(texture);
    return sprite;
}

}  // namespace kesh
