/*
 * Forwards animation calls from a small handle to a controller that is chosen at construction and
 * owned by the handle. The base controller holds the logic common to both kinds and reaches the
 * component through virtual hooks, which the two derived classes fill in. The common state is the
 * map of per-track records, the two listener events and the two subscription flags. Positions are
 * kept in seconds; frames and percentages are converted before they reach GotoAndPlayTime.
 */
#pragma once
// SpineEntity: the one handle through which game code animates a skeleton, in the world
// (WorldSkeleton, through SKAnimCtl) or in the UI (SkeletonGraphic, through SkGraphicCtl). Plays by
// name on track 0 with an optional completion callback, numbered tracks, go-to by frame (30 to the
// second), time or percentage, skins, mixes, completion and animation-event listeners.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/time/Routine.h"

namespace kesh {

class Renderer;

// What an animation event fired with; the sound fields come from the event's definition.
struct SpineEventData {
    std::string eventName;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float audioVolume = 0;
    float audioBalanace = 0;
};

using PlayCompleteHandle = Delegate<void(skeleton::TrackEntry*)>;
using SpineEventHandle = Delegate<void(const SpineEventData&)>;
// A completion callback recorded for a track.
using SpineCompleteCallback = Delegate<void()>;

// The controller behind a handle: records per track, listener events and the runtime subscriptions.
class BaseSkCtl {
public:
    // The name is part of the record because one track can play several animations in turn, and
    // the callback is meant for the end of this one.
    struct TrackParam {
        SpineCompleteCallback completeHandle;
        std::string animName;
    };

    // Frames are counted at this rate whatever the game's or the data's frame rate.
    static constexpr float FrameRate = 30;

    // General completion listeners, not bound to a track. They are called after the track's own
    // callback and receive the entry that finished.
    Event<void(skeleton::TrackEntry*)> On_PlayCompleteHandle;
    Event<void(const SpineEventData&)> On_SpineEventHandle;
    // Keyed by track index, so a track has at most one record. An entry does more than hold a
    // callback: its name decides which animation's end is reported at all.
    std::map<int, TrackParam> completeHandles;
    // True once a subscription has been asked for, even if there was no state to take it. The
    // rebuild code reads it to learn what to renew.
    bool hasRegisterCompleteEvent = false;
    bool hasRegisterAnimEvent = false;

    BaseSkCtl() = default;
    // Not copyable, because the runtime's delegates and the token hold the address of this very
    // object.
    BaseSkCtl(const BaseSkCtl&) = delete;
    BaseSkCtl& operator=(const BaseSkCtl&) = delete;
    // Leaves no subscription behind on the skeleton.
    virtual ~BaseSkCtl();

    // Null means there is nothing to drive. The methods of this class test for it on each call
    // rather than keeping the pointer.
    virtual skeleton::AnimationState* CurrentAnimState() const { return nullptr; }
    virtual skeleton::Skeleton* CurrentSkeleton() const { return nullptr; }
    virtual void OnPlayAnimation(const std::string& animName, bool isLoop, const SpineCompleteCallback& complete) = 0;
    virtual void OnResetHandle(SkeletonDataAsset* asset) = 0;
    virtual void OnUpdateImmediately() = 0;
    // Both derived controllers answer 0 without a component, the same value as for a stopped
    // animation.
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float value) = 0;
    virtual std::string InitialSkinName() const = 0;
    virtual void SetInitialSkinName(const std::string& value) = 0;
    // A controller that does not listen for rebuilds leaves these two empty, as the UI one does,
    // and has to renew its subscriptions itself.
    virtual void OnAddRebuildEvent() {}
    virtual void OnRemoveRebuildEvent() {}

    // Plays on track 0 in the way the component kind needs. Leaving out the callback still
    // replaces the one recorded earlier, with an empty one.
    void PlayAnimation(const std::string& animName, bool isLoop, const SpineCompleteCallback& complete = {}) {
        OnPlayAnimation(animName, isLoop, complete);
    }
    skeleton::TrackEntry* SetAnimation(int trackIndex, const std::string& animName, bool isLoop,
                                       const SpineCompleteCallback& complete = {});
    skeleton::TrackEntry* AddAnimation(int trackIndex, const std::string& animName, bool isLoop, float delay);
    void SetAnimOnComplete(int trackIndex, const std::string& animName, const SpineCompleteCallback& complete);
    skeleton::TrackEntry* GetAnimation(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    void ClearTrackMix(int trackIndex);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    static skeleton::TrackEntry* GotoTime(skeleton::TrackEntry* trackEntry, float time, bool skipEvents, bool stop);
    void GotoAndPlayTime(float time);
    void GotoAndStopTime(float time);
    // Frame 45 becomes 45 / 30 = 1.5 s. The frame is not checked against the animation's length,
    // and a negative one gives a negative time.
    void GotoAndPlayFrame(int frame) { GotoAndPlayTime(static_cast<float>(frame) / FrameRate); }
    void GotoAndStopFrame(int frame);
    // Takes a fraction from 0 to 1, not a number up to 100; values outside are clamped.
    void GotoAndPlayPercent(float percent);
    void GotoAndStopPercent(float percent);

    void ChangeSkin(const std::string& skin);
    bool HasSkin(const std::string& skinName) const;
    std::string CurrentSkin() const;

    void SetMix(const std::string& fromName, const std::string& toName, float duration);
    float DefaultMix() const;
    void SetDefaultMix(float duration);

    std::string AnimationName() const;
    float TotalTime() const;
    float CurrentTime() const;
    // Truncates, so 0.99 s is 29.7 and gives frame 29. A track time of 2.5 s gives 75 even on a 1
    // second animation, whose TotalFrame is 30, so take the remainder before using it as a
    // position within a loop.
    int CurrentFrame() const { return static_cast<int>(CurrentTime() * FrameRate); }
    int TotalFrame() const { return static_cast<int>(TotalTime() * FrameRate); }

    void AddCompleteListener(const PlayCompleteHandle& handle);
    // The runtime subscription stays even when the last listener goes, because the per-track
    // callbacks depend on it too.
    void RemoveCompleteListener(const PlayCompleteHandle& handle) { On_PlayCompleteHandle.Remove(handle); }
    void AddAnimationEventListener(const SpineEventHandle& handle);
    void RemoveAnimationEventListener(const SpineEventHandle& handle) { On_SpineEventHandle.Remove(handle); }

    const SpineCompleteCallback* GetCompleteHandle(int trackIndex) const;
    const TrackParam* GetTrackParam(int trackIndex) const;
    // Erasing the record also lifts its name filter, so ends of other animations on the track
    // reach the general listeners again.
    void CleanCompleteListener(int trackIndex) { completeHandles.erase(trackIndex); }
    void ExcuteEvent(int trackIndex);
    // Clears the per-track records alone; the listeners in the two events stay.
    void CleanEventListeners() { completeHandles.clear(); }

    void AnimationChangedBefore();
    // Second half of a component change, for use once the new component is set. Repeating it is
    // harmless, as the world controller looks for its handler before adding it.
    void AnimationChangedAfter() { OnAddRebuildEvent(); }
    void AddRebuildEvent() { OnAddRebuildEvent(); }
    void RemoveRebuildEvent() { OnRemoveRebuildEvent(); }
    void Destroy();

    void AddCompleteHandle();
    void RemoveCompleteHandle();
    void AddAnimationEvent();
    void RemoveAnimationEvent();

protected:
    // Writes the map and nothing else. Callers follow it with AddCompleteHandle, since without the
    // subscription the recorded callback would not be triggered by the runtime.
    void RecordTrack(int trackIndex, const std::string& animName, const SpineCompleteCallback& complete);
    // Renews the subscriptions after a rebuild: dropped now, taken again at the end of the frame.
    void ResubscribeAtEndOfFrame();
    // Drops the runtime subscriptions without touching the flags (the state may already be gone).
    void Unsubscribe();

private:
    // Handlers bound to the runtime state. Removal finds them by object and method, so adding and
    // removing have to name the same pair.
    void PlayComplete(skeleton::TrackEntry* entry);
    void OnAnimationEvent(skeleton::TrackEntry* entry, const skeleton::AnimationEvent* event);
    static Routine WaitThenSubscribe(std::weak_ptr<BaseSkCtl*> self, bool completions);

    // Pending end-of-frame resubscriptions hold a weak copy; reset when they must not run.
    std::shared_ptr<BaseSkCtl*> token = std::make_shared<BaseSkCtl*>(this);
};

// Controller of a world skeleton and the renderer that sorts it.
class SKAnimCtl : public BaseSkCtl {
public:
    explicit SKAnimCtl(WorldSkeleton* skAnim);
    ~SKAnimCtl() override;

    WorldSkeleton* SkAnim() const { return skAnim.get(); }
    void SetSkAnim(WorldSkeleton* value);
    Renderer* MeshRender() const { return meshRender.get(); }

    // Read from the component on each call, so after a rebuild the next call already works on the
    // new state.
    skeleton::AnimationState* CurrentAnimState() const override { return skAnim ? skAnim->state() : nullptr; }
    skeleton::Skeleton* CurrentSkeleton() const override { return skAnim ? skAnim->skeleton() : nullptr; }
    void OnPlayAnimation(const std::string& animName, bool isLoop, const SpineCompleteCallback& complete) override;
    void OnResetHandle(SkeletonDataAsset* asset) override;
    void OnUpdateImmediately() override;
    float TimeScale() const override { return skAnim ? skAnim->timeScale : 0; }
    void SetTimeScale(float value) override;
    std::string InitialSkinName() const override { return skAnim ? skAnim->initialSkinName : std::string(); }
    void SetInitialSkinName(const std::string& value) override;
    void OnAddRebuildEvent() override;
    // Reaches the component through skAnim, so it has to run before that pointer is changed.
    void OnRemoveRebuildEvent() override;

    void UpdateSortingLayer(const std::string& sortingLayer);
    void UpdateSortingOrder(int sortingOrder);
    void UpdateSortingLayer(const std::string& sortingLayer, int sortingOrder);

    // The component's rebuild notice.
    void HandleAnimReset(WorldSkeleton* rebuilt);

private:
    Ptr<WorldSkeleton> skAnim;
    // Taken from the component's game object by the constructor. While it is null the sorting
    // calls do nothing.
    Ptr<Renderer> meshRender;
};

// Controller of a UI skeleton graphic.
class SkGraphicCtl : public BaseSkCtl {
public:
    // The rebuild hook it calls is the empty one of the base, so constructing this controller
    // leaves nothing on the graphic.
    explicit SkGraphicCtl(SkeletonGraphic* skAnim);
    ~SkGraphicCtl() override;

    SkeletonGraphic* SkAnim() const { return skAnim.get(); }
    void SetSkAnim(SkeletonGraphic* value);

    skeleton::AnimationState* CurrentAnimState() const override { return skAnim ? skAnim->state() : nullptr; }
    skeleton::Skeleton* CurrentSkeleton() const override { return skAnim ? skAnim->skeleton() : nullptr; }
    void OnPlayAnimation(const std::string& animName, bool isLoop, const SpineCompleteCallback& complete) override;
    // Renews the subscriptions before it returns, so completions are heard from the new state
    // without waiting for the end of the frame.
    void OnResetHandle(SkeletonDataAsset* asset) override;
    void OnUpdateImmediately() override;
    float TimeScale() const override { return skAnim ? skAnim->timeScale : 0; }
    void SetTimeScale(float value) override;
    std::string InitialSkinName() const override { return skAnim ? skAnim->initialSkinName : std::string(); }
    void SetInitialSkinName(const std::string& value) override;

private:
    Ptr<SkeletonGraphic> skAnim;
};

// The handle game code holds: every operation goes to its controller.
class SpineEntity {
public:
    // A world skeleton or UI skeleton graphic; any other component stands for the skeleton on its
    // object. Without one the error is logged and the handle has no controller (every operation is
    // then a no-op answering 0, "" or none).
    explicit SpineEntity(Component* component);
    SpineEntity(const SpineEntity&) = delete;
    SpineEntity& operator=(const SpineEntity&) = delete;

    // Null when the constructor found no skeleton. Ownership stays here, so the pointer must not
    // outlive the handle.
    BaseSkCtl* Controller() const { return controller.get(); }

    void PlayAnimation(const std::string& animName, bool isLoop, const SpineCompleteCallback& complete = {}) {
        if (controller) controller->OnPlayAnimation(animName, isLoop, complete);
    }
    // Null has three causes: no controller, no state, or a refused name. With a controller but no
    // state the callback has been recorded nonetheless.
    skeleton::TrackEntry* SetAnimation(int trackIndex, const std::string& animName, bool isLoop,
                                       const SpineCompleteCallback& complete = {}) {
        return controller ? controller->SetAnimation(trackIndex, animName, isLoop, complete) : nullptr;
    }
    skeleton::TrackEntry* AddAnimation(int trackIndex, const std::string& animName, bool isLoop, float delay) {
        return controller ? controller->AddAnimation(trackIndex, animName, isLoop, delay) : nullptr;
    }
    void ClearTrack(int trackIndex) {
        if (controller) controller->ClearTrack(trackIndex);
    }
    void ClearTracks() {
        if (controller) controller->ClearTracks();
    }
    void ClearTrackMix(int trackIndex) {
        if (controller) controller->ClearTrackMix(trackIndex);
    }
    // Sets the time on all occupied tracks and leaves the play scale as it was.
    void GotoAndPlayFrame(int frame) {
        if (controller) controller->GotoAndPlayFrame(frame);
    }
    void GotoAndStopFrame(int frame) {
        if (controller) controller->GotoAndStopFrame(frame);
    }
    void GotoAndPlayTime(float time) {
        if (controller) controller->GotoAndPlayTime(time);
    }
    void GotoAndStopTime(float time) {
        if (controller) controller->GotoAndStopTime(time);
    }
    void GotoAndPlayPercent(float percent) {
        if (controller) controller->GotoAndPlayPercent(percent);
    }
    void GotoAndStopPercent(float percent) {
        if (controller) controller->GotoAndStopPercent(percent);
    }
    void ChangeSkin(const std::string& skin) {
        if (controller) controller->ChangeSkin(skin);
    }
    // False covers three cases: no controller, no skeleton, or no such skin in the data.
    bool HasSkin(const std::string& skinName) const { return controller && controller->HasSkin(skinName); }
    std::string CurrentSkin() const { return controller ? controller->CurrentSkin() : std::string(); }
    // Advances the skeleton by the current frame's delta time at the moment of the call.
    void UpdateImmediately() {
        if (controller) controller->OnUpdateImmediately();
    }
    // Forces a rebuild of the skeleton; the default null keeps the present data asset. Per-track
    // records and listeners are kept.
    void Reset(SkeletonDataAsset* asset = nullptr) {
        if (controller) controller->OnResetHandle(asset);
    }
    void SetMix(const std::string& fromName, const std::string& toName, float duration) {
        if (controller) controller->SetMix(fromName, toName, duration);
    }
    float DefaultMix() const { return controller ? controller->DefaultMix() : 0; }
    void SetDefaultMix(float duration) {
        if (controller) controller->SetDefaultMix(duration);
    }
    // Called for completions on different tracks, so a listener that cares about one has to check
    // the entry's trackIndex.
    void AddCompleteListener(const PlayCompleteHandle& handle) {
        if (controller) controller->AddCompleteListener(handle);
    }
    void RemoveCompleteListener(const PlayCompleteHandle& handle) {
        if (controller) controller->RemoveCompleteListener(handle);
    }
    void AddAnimationEventListener(const SpineEventHandle& handle) {
        if (controller) controller->AddAnimationEventListener(handle);
    }
    void RemoveAnimationEventListener(const SpineEventHandle& handle) {
        if (controller) controller->RemoveAnimationEventListener(handle);
    }
    std::string AnimationName() const { return controller ? controller->AnimationName() : std::string(); }
    float TotalTime() const { return controller ? controller->TotalTime() : 0; }
    float CurrentTime() const { return controller ? controller->CurrentTime() : 0; }
    int CurrentFrame() const { return controller ? controller->CurrentFrame() : 0; }
    int TotalFrame() const { return controller ? controller->TotalFrame() : 0; }
    // Reads 0 once a GotoAndStop call has stopped the animation, because those calls stop it by
    // setting this scale.
    float PlayScale() const { return controller ? controller->TimeScale() : 0; }
    void SetPlayScale(float value) {
        if (controller) controller->SetTimeScale(value);
    }
    // Drops records and listeners but keeps the controller object, so Controller() does not become
    // null.
    void Destroy() {
        if (controller) controller->Destroy();
    }

private:
    // Set by the constructor and not replaced later. Destroying it runs the derived destructor,
    // which takes the subscriptions off the state.
    std::unique_ptr<BaseSkCtl> controller;
};

}  // namespace kesh
