#pragma once
// SkeletonPlayer: what both skeleton components share: a skeleton and its animation state built
// from a data asset, advanced and posed together.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace kesh {

class SkeletonPlayer {
public:
    // Builds the skeleton (with `skinName` when not empty) and a fresh animation state; false and
    // nothing built when the asset is missing or unreadable.
    bool Build(SkeletonDataAsset* asset, const std::string& skinName, const Object* context);
    void Clear();
    bool IsValid() const { return skeleton != nullptr; }

    // Advances the state by `delta` seconds, poses the skeleton and updates world transforms.
    void Advance(float delta);
    // Advances and poses without the world transforms; false when a listener cleared the skeleton.
    bool UpdateAndApply(float delta);
    // Poses and updates world transforms without advancing.
    void Pose();

    std::unique_ptr<skeleton::Skeleton> skeleton;
    std::unique_ptr<skeleton::AnimationState> state;

private:
    // A listener may rebuild the skeleton while its state is being updated: the old pair then
    // lives until the update has returned.
    int busy = 0;
    std::vector<std::unique_ptr<skeleton::Skeleton>> retiredSkeletons;
    std::vector<std::unique_ptr<skeleton::AnimationState>> retiredStates;
};

}  // namespace kesh
