#pragma once
// AnimationState: numbered tracks of track entries over a skeleton. Each track plays its current
// entry, mixes out of the entries it replaced and starts queued entries when their delay is up.
// Notices (start, interrupt, end, dispose, complete, event) go to the entry's listeners, then to
// the state's, in the order they happened, after the call that caused them.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/skeleton/Skeleton.h"

namespace kesh::skeleton {

// Mix durations between animations of one skeleton data: a default and (from, to) pairs.
class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& Data() const { return *skeletonData; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return skeletonData; }

    float defaultMix = 0;
    // False (and an error log) when either animation is unknown.
    bool SetMix(std::string_view fromName, std::string_view toName, float duration);
    void SetMix(const Animation* from, const Animation* to, float duration);
    float GetMix(const Animation* from, const Animation* to) const;

private:
    std::shared_ptr<const SkeletonData> skeletonData;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes;
};

class TrackEntry;
using TrackEntryEvent = Event<void(TrackEntry*)>;
using AnimationEventEvent = Event<void(TrackEntry*, const AnimationEvent*)>;

class TrackEntry {
public:
    const Animation* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    // While this entry mixes in, the entries it replaced keep their full pose under it.
    bool holdPrevious = false;
    // Seconds before the entry starts (queued entries), counted in the previous entry's track time.
    float delay = 0;
    // Seconds played, scaled by the entry's time scale.
    float trackTime = 0;
    // Track time at which the entry stops being applied (a large number: never).
    float trackEnd = 3.4e38f;
    float animationStart = 0, animationEnd = 0;
    float timeScale = 1;
    float alpha = 1;
    float mixTime = 0, mixDuration = 0;
    // Below these mix factors the entry being mixed out still fires events and sets attachments.
    float eventThreshold = 0, attachmentThreshold = 0;

    TrackEntry* next = nullptr;        // queued after this one
    TrackEntry* previous = nullptr;    // the entry this one is queued after
    TrackEntry* mixingFrom = nullptr;  // the entry this one replaced and mixes out
    TrackEntry* mixingTo = nullptr;

    // Animation time and track time at the last application (-1 before the first).
    float animationLast = -1, nextAnimationLast = -1;
    float trackLast = -1, nextTrackLast = -1;

    TrackEntryEvent OnStart, OnInterrupt, OnEnd, OnDispose, OnComplete;
    AnimationEventEvent OnEvent;

    const std::string& AnimationName() const { return animation->name; }
    // The time within the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    // Track time at which the current pass of the animation completes.
    float TrackComplete() const;
    bool IsComplete() const { return trackTime >= animationEnd - animationStart; }
    // Resets where the next application counts events and completion from.
    void ResetAnimationLast(float time) {
        animationLast = time;
        nextAnimationLast = time;
    }

    bool disposed = false;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationStateData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    AnimationStateData& Data() { return *data; }
    const std::shared_ptr<AnimationStateData>& SharedData() const { return data; }

    // Scales the time of every track.
    float timeScale = 1;

    void Update(float delta);
    // Poses the skeleton from every track (track 0 from the setup pose). False when no track applied.
    bool Apply(Skeleton& skeleton);

    // Replaces the track's current entry (mixing out of it) and drops what was queued. A name the
    // data lacks logs an error and answers null.
    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    TrackEntry* SetAnimation(int trackIndex, const Animation* animation, bool loop);
    // Queues after the track's last entry. `delay` > 0: seconds after that entry starts; <= 0: relative
    // to the end of its current pass, less the mix duration.
    TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    TrackEntry* AddAnimation(int trackIndex, const Animation* animation, bool loop, float delay);
    // The empty animation mixes the track out to the pose below it over `mixDuration`.
    TrackEntry* SetEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntry* AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
    void SetEmptyAnimations(float mixDuration);
    void ClearTrack(int trackIndex);
    void ClearTracks();

    TrackEntry* GetCurrent(int trackIndex) const;
    const std::vector<TrackEntry*>& Tracks() const { return tracks; }

    TrackEntryEvent OnStart, OnInterrupt, OnEnd, OnDispose, OnComplete;
    AnimationEventEvent OnEvent;

    static const Animation& EmptyAnimation();

private:
    enum class Notice { Start, Interrupt, End, Dispose, Complete, Event };
    struct Queued {
        Notice notice;
        TrackEntry* entry;
        const AnimationEvent* event;
    };

    TrackEntry* NewEntry(int trackIndex, const Animation* animation, bool loop, const TrackEntry* last);
    TrackEntry* ExpandTo(int trackIndex);
    TrackEntry* AddEntry(int trackIndex, const Animation* animation, bool loop, float delay, const float* mix);
    void SetCurrent(int trackIndex, TrackEntry* entry, bool interrupt);
    bool UpdateMixingFrom(TrackEntry* to, float delta);
    void EndMixingChain(TrackEntry* to);
    void ApplyTrack(TrackEntry* current, Skeleton& skeleton, bool setup);
    void QueueEvents(TrackEntry* entry, float animationTime, const std::vector<const AnimationEvent*>& fired);
    void DisposeNext(TrackEntry* entry);
    void Queue(Notice notice, TrackEntry* entry, const AnimationEvent* event = nullptr);
    void Drain();
    void FreeDisposed();

    std::shared_ptr<AnimationStateData> data;
    std::vector<TrackEntry*> tracks;
    std::vector<std::unique_ptr<TrackEntry>> entries;
    std::vector<Queued> queue;
    bool draining = false;
    std::vector<TrackEntry*> chain;                // scratch of ApplyTrack
    std::vector<const AnimationEvent*> fired;      // scratch of ApplyTrack
    std::vector<float> weightScratch;
};

}  // namespace kesh::skeleton
