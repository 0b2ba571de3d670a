/*
 * Owns a skeleton with its animation state and keeps both alive while the state calls out. `busy`
 * counts the updates and poses in progress: above zero, Clear parks the old pair in the retired
 * lists instead of destroying it, and a later call made at zero frees them.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/core/Debug.h"

namespace kesh {

bool SkeletonPlayer::Build(SkeletonDataAsset* asset, const std::string& skinName, const Object* context) {
    Clear();
    if (!asset) return false;
    auto data = asset->GetSkeletonData();
    auto stateData = asset->GetAnimationStateData();
    if (!data || !stateData) return false;
    skeleton = std::make_unique<skeleton::Skeleton>(data);
    if (!skinName.empty() && !skeleton->SetSkin(skinName))
        Debug::LogError("Skin not found: " + skinName + " in " + asset->name, context);
    skeleton->SetSlotsToSetupPose();
    skeleton->UpdateWorldTransform();
    state = std::make_unique<skeleton::AnimationState>(stateData);
    return true;
}

void SkeletonPlayer::Clear() {
    if (busy > 0) {
        if (skeleton) retiredSkeletons.push_back(std::move(skeleton));
        if (state) retiredStates.push_back(std::move(state));
        return;
    }
    state.reset();
    skeleton.reset();
    retiredStates.clear();
    retiredSkeletons.clear();
}

void SkeletonPlayer::Advance(float delta) {
    if (UpdateAndApply(delta)) skeleton->UpdateWorldTransform();
}

bool SkeletonPlayer::UpdateAndApply(float delta) {
    if (!state) return false;
    if (busy == 0) {
        retiredStates.clear();
        retiredSkeletons.clear();
    }
    ++busy;
    skeleton::AnimationState* s = state.get();
    s->Update(delta);
    // A listener run by Update may have rebuilt or cleared the pair; comparing the pointers keeps
    // the old state from being applied to a new skeleton.
    if (skeleton && state.get() == s) s->Apply(*skeleton);
    --busy;
    return skeleton != nullptr;
}

void SkeletonPlayer::Pose() {
    if (!state) return;
    ++busy;
    state->Apply(*skeleton);
    --busy;
    if (skeleton) skeleton->UpdateWorldTransform();
}
}  // namespace kesh
