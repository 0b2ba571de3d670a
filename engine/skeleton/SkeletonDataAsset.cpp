/*
 * Keeps a skeleton file's text and turns it into shared skeleton and mix data on demand. The
 * registered loader, or FromJson, only stores the text; the first GetSkeletonData call parses it
 * and remembers either the data or the failure. GetAnimationStateData builds on that result, and
 * Clear resets all of it.
 */
#include "engine/skeleton/SkeletonDataAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"

namespace kesh {

std::shared_ptr<const skeleton::SkeletonData> SkeletonDataAsset::GetSkeletonData(bool quiet) {
    // A failure is remembered, so bad text is parsed once. Later calls return the null data and,
    // unless quiet, log again without the parser's reason.
    if (data || failed) {
        if (failed && !quiet) Debug::LogError("Skeleton data could not be read: " + name);
        return data;
    }
    std::string error;
    auto read = skeleton::SkeletonData::ReadJson(json, name, error);
    if (!read) {
        failed = true;
        if (!quiet) Debug::LogError("Skeleton data could not be read: " + name + ": " + error);
        return nullptr;
    }
    data = std::move(read);
    return data;
}

std::shared_ptr<skeleton::AnimationStateData> SkeletonDataAsset::GetAnimationStateData(bool quiet) {
    if (!stateData) {
        auto d = GetSkeletonData(quiet);
        if (!d) return nullptr;
        stateData = std::make_shared<skeleton::AnimationStateData>(d);
    }
    return stateData;
}

// The mix data was built from the old skeleton data, so both are dropped together. Skeletons
// already holding the shared pointer keep the old data alive.
void SkeletonDataAsset::Clear() {
    data.reset();
    stateData.reset();
    failed = false;
}

std::unique_ptr<SkeletonDataAsset> SkeletonDataAsset::FromJson(std::string text, std::string assetName) {
    auto asset = std::make_unique<SkeletonDataAsset>();
    asset->json = std::move(text);
    asset->name = std::move(assetName);
    return asset;
}

// Part of the library's registration.
void RegisterSkeletonLoader() {
    Resources::RegisterLoader(SkeletonDataAsset::StaticType(), {".skeleton.json"},
                              [](const std::string& file, const std::string&, const TypeInfo&) -> std::unique_ptr<Object> {
                                  FileContent<std::string> text = FileRead::Text(file);
                                  if (!text) {
                                      Debug::LogError("skeleton data is unreadable: " + text.error);
                                      return nullptr;
                                  }
                                  auto asset = std::make_unique<SkeletonDataAsset>();
                                  asset->json = std::move(*text.value);
                                  return asset;
                              });
}

}  // namespace kesh

// Only the text is a registered field; the parsed results are rebuilt from it.
KESH_TYPE(kesh::SkeletonDataAsset) { KESH_FIELDS(kesh::SkeletonDataAsset, json); }
