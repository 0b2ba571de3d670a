/*
 * Plays named animations on a skeleton component and reports their ends and events back to game
 * code. A call reaches the component's animation state through the virtual CurrentAnimState and
 * falls through quietly when that answers null. Completion travels the other way: the state
 * notifies PlayComplete, which checks the per-track record, runs its callback and then the general
 * listeners. Both runtime subscriptions sit on the state object, so they have to be renewed when a
 * rebuild replaces it; the world controller does this at the end of the frame, the UI controller
 * inside its reset.
 */
#include "framework/media/skeleton/SpineEntity.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "framework/core/app/KeshFrameManager.h"

namespace kesh {

using skeleton::AnimationState;
using skeleton::TrackEntry;

// ---- BaseSkCtl ------------------------------------------------------------------------------------

BaseSkCtl::~BaseSkCtl() = default;

// Overwrites whatever the track had, so recording an empty callback also discards the earlier one.
// The name is kept because PlayComplete compares it with the animation that finished.
void BaseSkCtl::RecordTrack(int trackIndex, const std::string& animName, const SpineCompleteCallback& complete) {
    TrackParam& record = completeHandles[trackIndex];
    record.animName = animName;
    record.completeHandle = complete;
}

// Starts the animation before recording, so a refused name leaves the track's previous record in
// place. Without a state the record is still made and null is returned.
TrackEntry* BaseSkCtl::SetAnimation(int trackIndex, const std::string& animName, bool isLoop, const SpineCompleteCallback& complete) {
    TrackEntry* entry = nullptr;
    if (AnimationState* state = CurrentAnimState()) {
        entry = state->SetAnimation(trackIndex, animName, isLoop);
        // The runtime refused the name (and said so): nothing is recorded for this call.
        if (!entry) return nullptr;
    }
    RecordTrack(trackIndex, animName, complete);
    AddCompleteHandle();
    return entry;
}

// Leaves the track's record alone. With "attack" recorded and "idle" queued behind it, the end of
// "attack" is reported and the end of "idle" is filtered out by PlayComplete.
TrackEntry* BaseSkCtl::AddAnimation(int trackIndex, const std::string& animName, bool isLoop, float delay) {
    AnimationState* state = CurrentAnimState();
    return state ? state->AddAnimation(trackIndex, animName, isLoop, delay) : nullptr;
}

// Attaches a callback without starting anything, so animName has to equal the name of the
// animation that will finish on the track.
void BaseSkCtl::SetAnimOnComplete(int trackIndex, const std::string& animName, const SpineCompleteCallback& complete) {
    RecordTrack(trackIndex, animName, complete);
    AddCompleteHandle();
}

TrackEntry* BaseSkCtl::GetAnimation(int trackIndex) const {
    AnimationState* state = CurrentAnimState();
    return state ? state->GetCurrent(trackIndex) : nullptr;
}

void BaseSkCtl::ClearTrack(int trackIndex) {
    if (AnimationState* state = CurrentAnimState()) state->ClearTrack(trackIndex);
}

void BaseSkCtl::ClearTracks() {
    if (AnimationState* state = CurrentAnimState()) state->ClearTracks();
}

// Changes just the entry now current on the track; the mix durations held in the state's data stay
// as they are.
void BaseSkCtl::ClearTrackMix(int trackIndex) {
    if (TrackEntry* entry = GetAnimation(trackIndex)) entry->mixDuration = 0;
}

void BaseSkCtl::SetToSetupPose() {
    if (auto* s = CurrentSkeleton()) s->SetToSetupPose();
}

void BaseSkCtl::SetBonesToSetupPose() {
    if (auto* s = CurrentSkeleton()) s->SetBonesToSetupPose();
}

void BaseSkCtl::SetSlotsToSetupPose() {
    if (auto* s = CurrentSkeleton()) s->SetSlotsToSetupPose();
}

// Works on the one entry it is given: stop freezes that entry through its own timeScale, while the
// GotoAndStop methods freeze the component.
TrackEntry* BaseSkCtl::GotoTime(TrackEntry* trackEntry, float time, bool skipEvents, bool stop) {
    if (!trackEntry) return nullptr;
    trackEntry->trackTime = time;
    if (skipEvents) trackEntry->trackEnd = time;
    if (stop) trackEntry->timeScale = 0;
    return trackEntry;
}

void BaseSkCtl::GotoAndPlayTime(float time) {
    AnimationState* state = CurrentAnimState();
    if (!state) return;
    for (TrackEntry* entry : state->Tracks())
        if (entry) entry->trackTime = time;
}

// The zero goes to the component's time scale and outlasts this call; SetTimeScale with another
// value sets playback going again.
void BaseSkCtl::GotoAndStopTime(float time) {
    if (!CurrentAnimState()) return;
    GotoAndPlayTime(time);
    SetTimeScale(0);
}

void BaseSkCtl::GotoAndStopFrame(int frame) {
    if (!CurrentAnimState()) return;
    GotoAndPlayFrame(frame);
    SetTimeScale(0);
}

// The length comes from the animation on track 0, but the resulting time goes to all occupied
// tracks. With a 2 second animation 0.25 gives 0.5 s, and 1.5 is clamped to 1 and gives 2 s. An
// empty track 0 has length 0, which sends the other tracks to their start.
void BaseSkCtl::GotoAndPlayPercent(float percent) {
    if (!CurrentAnimState()) return;
    GotoAndPlayTime(std::clamp(percent, 0.0f, 1.0f) * TotalTime());
}

void BaseSkCtl::GotoAndStopPercent(float percent) {
    if (!CurrentAnimState()) return;
    GotoAndPlayPercent(percent);
    SetTimeScale(0);
}

// Stores the name on the component as well as applying it, so the two agree. Without a skeleton
// neither happens.
void BaseSkCtl::ChangeSkin(const std::string& skin) {
    skeleton::Skeleton* s = CurrentSkeleton();
    if (!s) return;
    SetInitialSkinName(skin);
    s->SetSkin(skin);
    s->SetBonesToSetupPose();
    // Slots go back to the setup pose so that their attachments are looked up again under the new
    // skin; otherwise a slot could keep what an animation had put there.
    s->SetSlotsToSetupPose();
}

// Asks the skeleton's data, so it also finds skins that are not being worn.
bool BaseSkCtl::HasSkin(const std::string& skinName) const {
    skeleton::Skeleton* s = CurrentSkeleton();
    return s && s->Data().FindSkin(skinName) != nullptr;
}

std::string BaseSkCtl::CurrentSkin() const {
    skeleton::Skeleton* s = CurrentSkeleton();
    return s && s->GetSkin() ? s->GetSkin()->name : std::string();
}

void BaseSkCtl::SetMix(const std::string& fromName, const std::string& toName, float duration) {
    if (AnimationState* state = CurrentAnimState()) state->Data().SetMix(fromName, toName, duration);
}

float BaseSkCtl::DefaultMix() const {
    AnimationState* state = CurrentAnimState();
    return state ? state->Data().defaultMix : 0;
}

void BaseSkCtl::SetDefaultMix(float duration) {
    if (AnimationState* state = CurrentAnimState()) state->Data().defaultMix = duration;
}

std::string BaseSkCtl::AnimationName() const {
    TrackEntry* entry = GetAnimation(0);
    return entry && entry->animation ? entry->animation->name : std::string();
}

float BaseSkCtl::TotalTime() const {
    TrackEntry* entry = GetAnimation(0);
    return entry && entry->animation ? entry->animation->duration : 0;
}

// Hands back the track time as it stands, not wrapped to the animation's length.
float BaseSkCtl::CurrentTime() const {
    TrackEntry* entry = GetAnimation(0);
    return entry ? entry->trackTime : 0;
}

void BaseSkCtl::AddCompleteListener(const PlayCompleteHandle& handle) {
    On_PlayCompleteHandle.Add(handle);
    AddCompleteHandle();
}

void BaseSkCtl::AddAnimationEventListener(const SpineEventHandle& handle) {
    On_SpineEventHandle.Add(handle);
    AddAnimationEvent();
}

// The pointer leads into the map, so it is good until the track's record is erased; recording the
// track again changes the callback it points to.
const SpineCompleteCallback* BaseSkCtl::GetCompleteHandle(int trackIndex) const {
    const TrackParam* record = GetTrackParam(trackIndex);
    return record && record->completeHandle ? &record->completeHandle : nullptr;
}

const BaseSkCtl::TrackParam* BaseSkCtl::GetTrackParam(int trackIndex) const {
    auto it = completeHandles.find(trackIndex);
    return it == completeHandles.end() ? nullptr : &it->second;
}

// Runs the recorded callback by hand: no name is compared and the general listeners are not
// called. The record stays, so it can run again.
void BaseSkCtl::ExcuteEvent(int trackIndex) {
    auto it = completeHandles.find(trackIndex);
    if (it == completeHandles.end() || !it->second.completeHandle) return;
    SpineCompleteCallback callback = it->second.completeHandle;  // the callback may re-record the track
    callback();
}

// Must run while the old component is still set, because the removals reach its state through
// CurrentAnimState. Both flags end up false, so the next AddCompleteHandle or AddAnimationEvent
// subscribes afresh on the new state.
void BaseSkCtl::AnimationChangedBefore() {
    RemoveCompleteHandle();
    CleanEventListeners();
    RemoveAnimationEvent();
    OnRemoveRebuildEvent();
}

// Goes further than AnimationChangedBefore by emptying the two listener events as well.
void BaseSkCtl::Destroy() {
    OnRemoveRebuildEvent();
    RemoveCompleteHandle();
    CleanEventListeners();
    // Not in the list of steps, but a handle without listeners must not keep hearing events either.
    RemoveAnimationEvent();
    On_PlayCompleteHandle.Clear();
    On_SpineEventHandle.Clear();
}

// The flag keeps one completion from being delivered several times, however many plays and
// listeners ask for the subscription.
void BaseSkCtl::AddCompleteHandle() {
    if (hasRegisterCompleteEvent) return;
    hasRegisterCompleteEvent = true;
    if (AnimationState* state = CurrentAnimState()) state->OnComplete.Add({this, &BaseSkCtl::PlayComplete});
}

// The flag is cleared even when there is no state, because AddCompleteHandle does nothing while it
// is true.
void BaseSkCtl::RemoveCompleteHandle() {
    hasRegisterCompleteEvent = false;
    if (AnimationState* state = CurrentAnimState()) state->OnComplete.Remove({this, &BaseSkCtl::PlayComplete});
}

void BaseSkCtl::AddAnimationEvent() {
    if (hasRegisterAnimEvent) return;
    hasRegisterAnimEvent = true;
    if (AnimationState* state = CurrentAnimState()) state->OnEvent.Add({this, &BaseSkCtl::OnAnimationEvent});
}

void BaseSkCtl::RemoveAnimationEvent() {
    hasRegisterAnimEvent = false;
    if (AnimationState* state = CurrentAnimState()) state->OnEvent.Remove({this, &BaseSkCtl::OnAnimationEvent});
}

// Belongs in the derived destructors: once the base destructor runs, CurrentAnimState is the base
// version and answers null, and the state would keep delegates to a destroyed object. Replacing
// the token expires the weak copies held by waiting routines.
void BaseSkCtl::Unsubscribe() {
    token = std::make_shared<BaseSkCtl*>(this);
    if (AnimationState* state = CurrentAnimState()) {
        state->OnComplete.Remove({this, &BaseSkCtl::PlayComplete});
        state->OnEvent.Remove({this, &BaseSkCtl::OnAnimationEvent});
    }
}

// Removing clears the flag, so a second rebuild in the same frame normally starts no second
// routine, and the waiting one subscribes to whatever state is current when it wakes. If a play
// subscribes in between, the routine finds the flag set and adds nothing.
void BaseSkCtl::ResubscribeAtEndOfFrame() {
    if (hasRegisterCompleteEvent) {
        RemoveCompleteHandle();
        KeshFrameManager::StartOneRoutine(WaitThenSubscribe(token, true));
    }
    if (hasRegisterAnimEvent) {
        RemoveAnimationEvent();
        KeshFrameManager::StartOneRoutine(WaitThenSubscribe(token, false));
    }
}

// Static and given the token by value, so the suspended coroutine holds no bare pointer to a
// controller that may be gone when it resumes.
Routine BaseSkCtl::WaitThenSubscribe(std::weak_ptr<BaseSkCtl*> self, bool completions) {
    co_await WaitForEndOfFrame{};
    auto alive = self.lock();
    if (!alive) co_return;
    if (completions)
        (*alive)->AddCompleteHandle();
    else
        (*alive)->AddAnimationEvent();
}

// A record acts as a filter: when the finished name differs, neither the callback nor the
// listeners hear of it, while a track without a record goes straight to the listeners. The record
// is not erased, so a further completion of the same name runs the callback again.
void BaseSkCtl::PlayComplete(TrackEntry* entry) {
    if (!entry) return;
    auto it = completeHandles.find(entry->trackIndex);
    if (it != completeHandles.end()) {
        if (!entry->animation || it->second.animName != entry->animation->name) return;
        if (it->second.completeHandle) {
            SpineCompleteCallback callback = it->second.completeHandle;
            // This weak copy lives on the stack, so it can still be tested after the callback has
            // destroyed the object; reading a member at that point would not be valid.
            std::weak_ptr<BaseSkCtl*> alive = token;
            callback();
            if (alive.expired()) return;  // the callback dropped this handle
        }
    }
    On_PlayCompleteHandle.Invoke(entry);
}

// An event without a definition is dropped, since its name and sound settings come from there.
void BaseSkCtl::OnAnimationEvent(TrackEntry*, const skeleton::AnimationEvent* event) {
    if (!event || !event->data) return;
    SpineEventData data;
    data.eventName = event->data->name;
    data.intValue = event->intValue;
    data.floatValue = event->floatValue;
    data.stringValue = event->stringValue;
    data.audioPath = event->data->audioPath;
    data.audioVolume = event->data->volume;
    data.audioBalanace = event->data->balance;
    if (!On_SpineEventHandle.IsEmpty()) On_SpineEventHandle.Invoke(data);
}

// ---- SKAnimCtl ------------------------------------------------------------------------------------

SKAnimCtl::SKAnimCtl(WorldSkeleton* component) : skAnim(component) {
    OnAddRebuildEvent();
    if (component && !meshRender) meshRender = component->gameObject()->GetComponent<Renderer>();
}

SKAnimCtl::~SKAnimCtl() {
    OnRemoveRebuildEvent();
    Unsubscribe();
}

// Setting the same component again returns early and so keeps the records and subscriptions.
void SKAnimCtl::SetSkAnim(WorldSkeleton* value) {
    if (value == skAnim.get()) return;
    AnimationChangedBefore();
    skAnim = value;
    OnAddRebuildEvent();
}

// Records before starting, unlike SetAnimation, and does so even without a component. The loop
// flag is written before the name so that it is in place when SetAnimationName runs.
void SKAnimCtl::OnPlayAnimation(const std::string& animName, bool isLoop, const SpineCompleteCallback& complete) {
    RecordTrack(0, animName, complete);
    AddCompleteHandle();
    if (!skAnim) return;
    skAnim->loop = isLoop;
    skAnim->SetAnimationName(animName);
}

// A null asset keeps the present one and just rebuilds. Subscriptions are not renewed here; that
// is left to HandleAnimReset, which hangs on the component's OnRebuild.
void SKAnimCtl::OnResetHandle(SkeletonDataAsset* asset) {
    if (!skAnim) return;
    if (asset) skAnim->skeletonDataAsset = asset;
    skAnim->Initialize(true);
    SetBonesToSetupPose();
}

void SKAnimCtl::OnUpdateImmediately() {
    if (skAnim) skAnim->UpdateAnimation(Time::deltaTime());
}

void SKAnimCtl::SetTimeScale(float value) {
    if (skAnim) skAnim->timeScale = value;
}

void SKAnimCtl::SetInitialSkinName(const std::string& value) {
    if (skAnim) skAnim->initialSkinName = value;
}

void SKAnimCtl::OnAddRebuildEvent() {
    if (!skAnim) return;
    Delegate<void(WorldSkeleton*)> handler(this, &SKAnimCtl::HandleAnimReset);
    if (!skAnim->OnRebuild.Contains(handler)) skAnim->OnRebuild.Add(handler);
}

void SKAnimCtl::OnRemoveRebuildEvent() {
    if (skAnim) skAnim->OnRebuild.Remove({this, &SKAnimCtl::HandleAnimReset});
}

void SKAnimCtl::HandleAnimReset(WorldSkeleton*) { ResubscribeAtEndOfFrame(); }

// An empty name leaves the layer unchanged, so the two-argument form called with an empty name and
// 5 sets just the order.
void SKAnimCtl::UpdateSortingLayer(const std::string& sortingLayer) {
    if (meshRender && !sortingLayer.empty()) meshRender->sortingLayerName = sortingLayer;
}

void SKAnimCtl::UpdateSortingOrder(int sortingOrder) {
    if (meshRender) meshRender->sortingOrder = sortingOrder;
}

void SKAnimCtl::UpdateSortingLayer(const std::string& sortingLayer, int sortingOrder) {
    UpdateSortingLayer(sortingLayer);
    UpdateSortingOrder(sortingOrder);
}

// ---- SkGraphicCtl ---------------------------------------------------------------------------------

SkGraphicCtl::SkGraphicCtl(SkeletonGraphic* component) : skAnim(component) { OnAddRebuildEvent(); }

SkGraphicCtl::~SkGraphicCtl() { Unsubscribe(); }

void SkGraphicCtl::SetSkAnim(SkeletonGraphic* value) {
    if (value == skAnim.get()) return;
    AnimationChangedBefore();
    skAnim = value;
    OnAddRebuildEvent();
}

// Stores name and loop flag on the component, then goes through SetAnimation. The pose resets and
// the update below run even if the name is refused.
void SkGraphicCtl::OnPlayAnimation(const std::string& animName, bool isLoop, const SpineCompleteCallback& complete) {
    if (skAnim) {
        skAnim->startingAnimation = animName;
        skAnim->startingLoop = isLoop;
    }
    SetAnimation(0, animName, isLoop, complete);
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
    // Zero seconds lets no animation time pass. It has to follow the resets, which would otherwise
    // undo the pose it produces.
    if (skAnim) skAnim->UpdateAnimation(0);
}

void SkGraphicCtl::OnResetHandle(SkeletonDataAsset* asset) {
    if (!skAnim) return;
    if (asset) skAnim->skeletonDataAsset = asset;
    skAnim->Initialize(true);
    SetBonesToSetupPose();
    // The graphic's rebuild replaced the state: subscribe to the new one at once.
    if (hasRegisterCompleteEvent) {
        // The removal matters although the new state holds no subscription yet: it clears the
        // flag, without which AddCompleteHandle would return at once.
        RemoveCompleteHandle();
        AddCompleteHandle();
    }
    if (hasRegisterAnimEvent) {
        RemoveAnimationEvent();
        AddAnimationEvent();
    }
}

void SkGraphicCtl::OnUpdateImmediately() {
    if (skAnim) skAnim->UpdateAnimation(Time::deltaTime());
}

void SkGraphicCtl::SetTimeScale(float value) {
    if (skAnim) skAnim->timeScale = value;
}

void SkGraphicCtl::SetInitialSkinName(const std::string& value) {
    if (skAnim) skAnim->initialSkinName = value;
}

// ---- SpineEntity ----------------------------------------------------------------------------------

SpineEntity::SpineEntity(Component* component) {
    Component* skeletonComponent = component;
    // A component of neither kind just leads to its game object. The world skeleton is looked for
    // first, so it wins when the object has both.
    if (component && !dynamic_cast<WorldSkeleton*>(component) && !dynamic_cast<SkeletonGraphic*>(component)) {
        GameObject* go = component->gameObject();
        skeletonComponent = go->GetComponent<WorldSkeleton>();
        if (!skeletonComponent) skeletonComponent = go->GetComponent<SkeletonGraphic>();
    }
    if (auto* world = dynamic_cast<WorldSkeleton*>(skeletonComponent)) {
        controller = std::make_unique<SKAnimCtl>(world);
    } else if (auto* graphic = dynamic_cast<SkeletonGraphic*>(skeletonComponent)) {
        controller = std::make_unique<SkGraphicCtl>(graphic);
    } else {
        Debug::LogError("SpineEntity不支持该组件:" + (skeletonComponent ? ObjectText(skeletonComponent) : std::string()));
    }
}

}  // namespace kesh
