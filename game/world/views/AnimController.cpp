/*
 * Plays the named entries of a skeleton's animation list. The name, index and record forms of
 * PlayAnim resolve to one AnimData, make it the current entry and hand its values to the core
 * form, which works on the animation state. StopAnim empties the entry's track and forgets the
 * current entry, while StopAnimTrack leaves the current entry set. Skeleton and state are fetched
 * anew for each call and may be null; playing then returns null, and the time and playing queries
 * answer 0 and false.
 */
#include "game/world/views/AnimController.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace kesh {

void AnimController::Awake() {
    // With neither target set, the component itself becomes the place to look for the skeleton; a
    // target set in content is kept.
    if (!spineData.target && !spineData.spineTarget) spineData.target = Ptr<Component>(this);
}

skeleton::Skeleton* AnimController::CurrentSkeleton() {
    SpineEntity* entity = Controller();
    return entity && entity->Controller() ? entity->Controller()->CurrentSkeleton() : nullptr;
}

skeleton::AnimationState* AnimController::CurrentState() {
    SpineEntity* entity = Controller();
    return entity && entity->Controller() ? entity->Controller()->CurrentAnimState() : nullptr;
}

bool AnimController::AnimFlipX() {
    const skeleton::Skeleton* s = CurrentSkeleton();
    // An exact test, matching the 1 and -1 that SetAnimFlipX writes; a scale of -0.5 does not
    // count as flipped.
    return s && s->scaleX == -1;
}

void AnimController::SetAnimFlipX(bool flip) {
    if (skeleton::Skeleton* s = CurrentSkeleton()) s->scaleX = flip ? -1.0f : 1.0f;
}

std::vector<std::pair<std::string, int>> AnimController::PlayNameSelectionList() const {
    // -1 is out of range for GetAnimData, so choosing "None" plays nothing.
    std::vector<std::pair<std::string, int>> list{{"None", -1}};
    for (size_t i = 0; i < anims.size(); ++i) {
        // Built in steps: GCC 12 warns falsely on a chain of concatenations here in release builds.
        std::string text = "(";
        text += std::to_string(i);
        text += ")";
        text += anims[i].playName;
        list.emplace_back(std::move(text), static_cast<int>(i));
    }
    return list;
}

const AnimData* AnimController::Find(const std::string& playName) const {
    // With duplicate play names the first entry wins.
    for (const AnimData& data : anims)
        if (data.playName == playName) return &data;
    return nullptr;
}

const AnimData* AnimController::GetAnimData(int index) const {
    return index >= 0 && index < static_cast<int>(anims.size()) ? &anims[static_cast<size_t>(index)] : nullptr;
}

skeleton::TrackEntry* AnimController::PlayAnim(const std::string& playName, bool reset) {
    const AnimData* data = Find(playName);
    return data ? PlayAnim(*data, reset) : nullptr;
}

skeleton::TrackEntry* AnimController::PlayAnim(int index, bool reset) {
    const AnimData* data = GetAnimData(index);
    return data ? PlayAnim(*data, reset) : nullptr;
}

skeleton::TrackEntry* AnimController::PlayAnim(const AnimData& data, bool reset) {
    // A copy: `data` may be the current entry itself.
    const AnimData played = data;
    skeleton::TrackEntry* entry = PlayAnim(played.track, played.animName, played.loop, played.scale, reset);
    // The entry becomes current even when the core play returned null.
    currentAnim = played;
    hasCurrent = true;
    return entry;
}

skeleton::TrackEntry* AnimController::PlayAnim(int track, const std::string& animName, bool loop, float scale, bool reset) {
    skeleton::AnimationState* state = CurrentState();
    skeleton::Skeleton* s = CurrentSkeleton();
    if (!state || !s) return nullptr;
    skeleton::TrackEntry* current = state->GetCurrent(track);
    // A call for the animation already on the track only updates loop and speed, so repeated calls
    // do not restart it. The old loop flag is tested here, before it is overwritten: a finished
    // one-shot fails the test and starts again.
    if (current && current->animation && current->AnimationName() == animName && !reset && (current->loop || !current->IsComplete())) {
        current->loop = loop;
        current->timeScale = scale;
        return current;
    }
    if (animName.empty()) {
        state->SetEmptyAnimation(track, 0);
        return current;
    }
    const skeleton::Animation* animation = s->Data().FindAnimation(animName);
    if (!animation) return nullptr;
    skeleton::TrackEntry* entry = Controller()->SetAnimation(track, animName, loop);
    if (!entry) return nullptr;
    entry->timeScale = scale;
    // Backwards play has to begin at the end: a 2 s animation at scale -1 starts at time 2 and
    // runs down towards 0.
    if (scale < 0) entry->trackTime = animation->duration;
    return entry;
}

void AnimController::StopAnim() {
    if (hasCurrent) StopAnim(currentAnim);
}

void AnimController::StopAnim(const AnimData& data) {
    StopAnimTrack(data.track);
    hasCurrent = false;
}

void AnimController::StopAnim(const std::string& playName) {
    if (const AnimData* data = Find(playName)) StopAnim(*data);
}

void AnimController::StopAnimTrack(int track) {
    if (skeleton::AnimationState* state = CurrentState()) state->SetEmptyAnimation(track, 0);
}

void AnimController::SetAnimScale(const std::string& playName, float factor) {
    // PlayAnim first puts the entry's own scale back, so factors do not pile up: scale 2 with
    // factor 0.5 gives 1 on each call. It also starts the animation if it is not running.
    if (skeleton::TrackEntry* entry = PlayAnim(playName)) entry->timeScale *= factor;
}

float AnimController::AnimTime(const AnimData* data) {
    skeleton::AnimationState* state = CurrentState();
    if (!data || !state) return 0;
    const skeleton::TrackEntry* entry = state->GetCurrent(0);
    return entry && entry->animation && entry->AnimationName() == data->animName ? entry->trackTime : 0;
}

bool AnimController::IsKeepPlay(const AnimData* data) {
    skeleton::AnimationState* state = CurrentState();
    if (!data || !state) return false;
    // Only track 0 is asked, whatever track the entry names.
    const skeleton::TrackEntry* entry = state->GetCurrent(0);
    if (!entry || !entry->animation || entry->AnimationName() != data->animName) return false;
    if (entry->timeScale > 0) return !entry->IsComplete();
    // Backwards play is judged by the time left above 0.1 s, since it runs away from the
    // animation's end. A speed of 0 is judged this way too.
    return entry->trackTime > 0.1f;
}

void AnimController::SetSkin(const std::string& skinName) {
    if (SpineEntity* entity = Controller()) entity->ChangeSkin(skinName);
}

}  // namespace kesh

using namespace kesh;

KESH_TYPE(kesh::AnimData) { KESH_FIELDS(AnimData, playName, animName, scale, track, loop); }
KESH_TYPE(kesh::AnimController) {
    KESH_FIELDS(AnimController, spineData, anims);
    // Play and Stop each have a single signature, so their addresses can be taken directly, unlike
    // those of the overloaded PlayAnim and StopAnim.
    t.Method("Play", &AnimController::Play);
    t.Method("Stop", &AnimController::Stop);
    t.Method("SetSkin", &AnimController::SetSkin);
    t.Method("SetAnimFlipX", &AnimController::SetAnimFlipX);
}
