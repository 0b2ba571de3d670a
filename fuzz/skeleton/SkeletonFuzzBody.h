#pragma once
// Bytes as a skeleton file: read, posed in every skin, and its animations played on two tracks
// (mixing from one to the next, queued ones after), applied and stepped for a few frames.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace kesh::fuzz {

// True when the bytes read as a skeleton (and so were played).
inline bool PlaySkeletonBytes(std::string_view bytes) {
    std::unique_ptr<SkeletonDataAsset> asset = SkeletonDataAsset::FromJson(std::string(bytes), "fuzz");
    auto stateData = asset->GetAnimationStateData(true);
    if (!stateData) return false;
    skeleton::Skeleton pose(asset->GetSkeletonData(true));
    for (const auto& skin : pose.Data().skins) {
        pose.SetSkin(skin.get());
        pose.SetSlotsToSetupPose();
        pose.UpdateWorldTransform();
    }
    skeleton::AnimationState state(stateData);
    const auto& animations = pose.Data().animations;
    const size_t played = std::min<size_t>(animations.size(), 4);
    for (size_t i = 0; i < played; ++i) {
        state.SetAnimation(0, animations[i].get(), i % 2 == 0);
        state.AddAnimation(1, animations[(i + 1) % animations.size()].get(), false, 0);
        for (int frame = 0; frame < 4; ++frame) {
            state.Update(0.2f);
            state.Apply(pose);
            pose.UpdateWorldTransform();
        }
    }
    state.SetEmptyAnimations(0.1f);
    state.Update(0.2f);
    state.Apply(pose);
    return true;
}

}  // namespace kesh::fuzz
