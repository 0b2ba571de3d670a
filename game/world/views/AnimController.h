#pragma once
// AnimController: a skeleton's named animations. Content and code play an entry by its play
// name or index, each on its own track with its own loop flag and speed (a negative speed plays
// backwards from the end), and ask whether it is still playing.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "framework/media/skeleton/SpineAnimControl.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh {

class AnimData : public Record {
    KESH_OBJECT(AnimData, Record)
public:
    std::string playName;
    std::string animName;
    // Time scale; negative plays backwards.
    float scale = 1;
    int track = 0;
    bool loop = false;
};

class AnimController : public MonoBehaviour {
    KESH_OBJECT(AnimController, MonoBehaviour)
public:
    SkAnimData spineData;
    std::vector<AnimData> anims;

    void Awake() override;

    // The last entry played by record, name or index; none at start.
    const AnimData* CurrentAnim() const { return hasCurrent ? &currentAnim : nullptr; }
    SpineEntity* Controller() { return spineData.Controller(); }
    skeleton::Skeleton* CurrentSkeleton();
    skeleton::AnimationState* CurrentState();
    float CurrentAnimTime() { return AnimTime(CurrentAnim()); }
    bool AnimFlipX();
    // "None" with -1, then "(i)playName" with i, for editing tools.
    std::vector<std::pair<std::string, int>> PlayNameSelectionList() const;

    skeleton::TrackEntry* PlayAnim(const std::string& playName, bool reset = false);
    skeleton::TrackEntry* PlayAnim(int index, bool reset = false);
    skeleton::TrackEntry* PlayAnim(const AnimData& data, bool reset = false);
    // The core play; it leaves the current entry as it is.
    skeleton::TrackEntry* PlayAnim(int track, const std::string& animName, bool loop, float scale, bool reset = false);

    void StopAnim();
    void StopAnim(const AnimData& data);
    void StopAnim(const std::string& playName);
    void StopAnimTrack(int track);

    void SetAnimScale(const std::string& playName, float factor);
    // Track 0's time when it plays the entry's animation, else 0.
    float AnimTime(const AnimData* data);
    bool IsKeepPlay() { return IsKeepPlay(CurrentAnim()); }
    bool IsKeepPlay(int index) { return IsKeepPlay(GetAnimData(index)); }
    bool IsKeepPlay(const AnimData* data);
    const AnimData* GetAnimData(int index) const;
    void SetSkin(const std::string& skinName);
    void SetAnimFlipX(bool flip);
    void ClearCurrentAnim() { hasCurrent = false; }

    // Content entry points (by play name).
    void Play(std::string playName) { PlayAnim(playName); }
    void Stop(std::string playName) { StopAnim(playName); }

private:
    const AnimData* Find(const std::string& playName) const;

    AnimData currentAnim;
    bool hasCurrent = false;
};

}  // namespace kesh
