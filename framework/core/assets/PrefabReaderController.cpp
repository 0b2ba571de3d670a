/*
 * Keeps a shared dictionary of readers by key and gives a reader that obtains its key a pool to
 * load templates through. Register has to come before a load: without readerPool, SetPrefab does
 * nothing and GetPrefabInstance returns null.
 */
#include "framework/core/assets/PrefabReaderController.h"

#include "engine/scene/ContentReader.h"

namespace kesh {

void PrefabReaderController::Start() { Register(); }

void PrefabReaderController::Register() {
    auto [it, added] = readerDict().try_emplace(key, this);
    if (!added) {
        if (it->second && it->second.get() != this) return;  // the key belongs to another live reader
        // Reached when the entry's reader was destroyed, and also on this reader's own second
        // call, where the assignment changes nothing.
        it->second = this;
    }
    // A repeated call keeps the existing pool, and with it the templates already cached.
    if (!readerPool) readerPool = std::make_unique<ResourceReaderPrefabPool>(this, max);
}

PrefabReaderController* PrefabReaderController::GetPrefabController(const std::string& key) {
    auto it = readerDict().find(key);
    return it == readerDict().end() ? nullptr : it->second.get();
}

void PrefabReaderController::SetPrefab(const std::string& fileName, Transform* parent) {
    if (readerPool) StartCoroutine(readerPool->LoadPrefab(PrefabPath(fileName), parent));
}

GameObject* PrefabReaderController::GetPrefabInstance(const std::string& fileName, Transform* parent) {
    if (!readerPool) return nullptr;
    GameObject* prefab = readerPool->LoadPrefab(PrefabPath(fileName));
    return prefab ? Instantiate(prefab, parent) : nullptr;
}

}  // namespace kesh

KESH_TYPE(kesh::PrefabReaderController) { KESH_FIELDS(kesh::PrefabReaderController, key, max, folderName); }
