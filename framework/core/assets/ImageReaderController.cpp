/*
 * Registers image readers by key at Start and loads pictures through the pool made there. A reader
 * whose key is already held by a live one gets no pool, so its SetImage calls do nothing.
 */
#include "framework/core/assets/ImageReaderController.h"

namespace kesh {

void ImageReaderController::Start() {
    // An existing entry is left unchanged here; it is replaced below only when its reader is gone.
    auto [it, added] = readerDic().try_emplace(key, this);
    if (!added) {
        if (it->second) return;  // the key belongs to a live reader
        it->second = this;
    }
    readerPool = std::make_unique<ResourceReaderPool>(this, max);
}

ImageReaderController* ImageReaderController::GetImageController(const std::string& key) {
    auto it = readerDic().find(key);
    return it == readerDic().end() ? nullptr : it->second.get();
}

void ImageReaderController::SetImage(const std::string& fileName, Image* image) {
    if (readerPool) StartCoroutine(readerPool->LoadImage(ImagePath(fileName), image));
}

void ImageReaderController::SetImage(const std::string& fileName, RawImage* image) {
    if (readerPool) StartCoroutine(readerPool->LoadImage(ImagePath(fileName), image));
}

}  // namespace kesh

KESH_TYPE(kesh::ImageReaderController) { KESH_FIELDS(kesh::ImageReaderController, key, extraName, max, folderName); }
