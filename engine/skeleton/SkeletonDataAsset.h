#pragma once
// SkeletonDataAsset: a skeleton file loaded by path ("Skeletons/Hero" reads
// Resources/Skeletons/Hero.skeleton.json). The data is read on first use and shared by every
// skeleton made from it, as is its mix data.

#include <memory>
#include <string>

#include "engine/scene/Resources.h"
#include "engine/skeleton/AnimationState.h"

namespace kesh {

class SkeletonDataAsset : public Asset {
    KESH_OBJECT(SkeletonDataAsset, Asset)
public:
    // The skeleton file's text.
    std::string json;

    // The data, read on first use; null (with an error log unless `quiet`) when the file is not a skeleton.
    std::shared_ptr<const skeleton::SkeletonData> GetSkeletonData(bool quiet = false);
    // The mix data shared by the animation states of this asset; null without data.
    std::shared_ptr<skeleton::AnimationStateData> GetAnimationStateData(bool quiet = false);
    // Forgets the read data (the next use reads `json` again).
    void Clear();

    // An asset made at run time from skeleton text.
    static std::unique_ptr<SkeletonDataAsset> FromJson(std::string text, std::string assetName);

private:
    std::shared_ptr<const skeleton::SkeletonData> data;
    std::shared_ptr<skeleton::AnimationStateData> stateData;
    bool failed = false;
};

}  // namespace kesh
