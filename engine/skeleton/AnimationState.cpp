/*
 * Plays animations on numbered tracks and turns them into weighted applications on a skeleton.
 * Update advances the clocks, hands tracks over to queued entries and retires finished mixes;
 * Apply then poses the skeleton and records the times it applied, which the next Update turns into
 * the start of the following event interval. `entries` owns the track entries, while tracks,
 * mixing links and queued notices hold plain pointers to them. Notices collect in `queue` and
 * reach listeners through Drain, outside the loops that walk the tracks. An entry whose Dispose
 * notice was delivered stays allocated until a later Update frees it.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace kesh::skeleton {

AnimationStateData::AnimationStateData(std::shared_ptr<const SkeletonData> data) : skeletonData(std::move(data)) {
    // Reads through the member because `data` has already been moved from when the body runs.
    defaultMix = skeletonData->defaultMix;
    for (const auto& [from, to, duration] : skeletonData->mixes) SetMix(from, to, duration);
}

bool AnimationStateData::SetMix(std::string_view fromName, std::string_view toName, float duration) {
    const Animation* from = skeletonData->FindAnimation(fromName);
    const Animation* to = skeletonData->FindAnimation(toName);
    if (!from || !to) {
        // Reports one name only: when both are unknown, it is `fromName`.
        Debug::LogError("Animation not found: " + std::string(from ? toName : fromName));
        return false;
    }
    SetMix(from, to, duration);
    return true;
}

void AnimationStateData::SetMix(const Animation* from, const Animation* to, float duration) { mixes[{from, to}] = duration; }

// The pair is ordered, so a duration set for A to B does not serve B to A, which falls back to
// `defaultMix`.
float AnimationStateData::GetMix(const Animation* from, const Animation* to) const {
    auto it = mixes.find({from, to});
    return it == mixes.end() ? defaultMix : it->second;
}

// With a section from 1 to 3 and a track time of 5, a looping entry gives fmod(5, 2) + 1 = 2 and a
// non-looping one min(5 + 1, 3) = 3. An empty section returns its start, since fmod by zero has no
// usable result.
float TrackEntry::AnimationTime() const {
    if (loop) {
        float duration = animationEnd - animationStart;
        if (duration == 0) return animationStart;
        return std::fmod(trackTime, duration) + animationStart;
    }
    return std::min(trackTime + animationStart, animationEnd);
}

// A looping entry of duration 2 at track time 5 completes its pass at 2 * (1 + 2) = 6. A
// non-looping entry already past its end answers its present track time, so AddEntry counts a
// relative delay from now.
float TrackEntry::TrackComplete() const {
    float duration = animationEnd - animationStart;
    if (duration != 0) {
        if (loop) return duration * (1 + std::floor(trackTime / duration));
        if (trackTime < duration) return duration;
    }
    return trackTime;
}

const Animation& AnimationState::EmptyAnimation() {
    static const Animation empty("<empty>", 0);
    return empty;
}

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> stateData) : data(std::move(stateData)) {}

AnimationState::~AnimationState() = default;

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    return trackIndex >= 0 && trackIndex < static_cast<int>(tracks.size()) ? tracks[trackIndex] : nullptr;
}

// Needs a `trackIndex` of at least 0, which callers check. New tracks are filled with null, so the
// result is null for a track that has nothing playing.
TrackEntry* AnimationState::ExpandTo(int trackIndex) {
    if (trackIndex >= static_cast<int>(tracks.size())) tracks.resize(trackIndex + 1, nullptr);
    return tracks[trackIndex];
}

// The entry lives on the heap behind a unique_ptr, so the raw pointer returned here survives
// growth of `entries`. `last` is the entry to be mixed out of and decides the mix duration;
// without one there is nothing to mix and it is 0.
TrackEntry* AnimationState::NewEntry(int trackIndex, const Animation* animation, bool loop, const TrackEntry* last) {
    auto owned = std::make_unique<TrackEntry>();
    TrackEntry* e = owned.get();
    entries.push_back(std::move(owned));
    e->trackIndex = trackIndex;
    e->animation = animation;
    e->loop = loop;
    e->animationEnd = animation->duration;
    e->mixDuration = last ? data->GetMix(last->animation, animation) : 0;
    return e;
}

void AnimationState::Update(float delta) {
    FreeDisposed();
    delta *= timeScale;
    for (size_t i = 0; i < tracks.size(); ++i) {
        TrackEntry* current = tracks[i];
        if (!current) continue;
        // The times recorded by the last Apply become the start of the next event interval. When
        // no Apply ran since the previous Update they are unchanged, so the interval grows and no
        // event is lost.
        current->animationLast = current->nextAnimationLast;
        current->trackLast = current->nextTrackLast;
        float currentDelta = delta * current->timeScale;
        if (current->delay > 0) {
            current->delay -= currentDelta;
            if (current->delay > 0) continue;
            // Only the time beyond the delay is played: a delay of 0.2 and a step of 0.5 leave
            // -0.3, so the entry advances by 0.3.
            currentDelta = -current->delay;
            current->delay = 0;
        }
        if (TrackEntry* next = current->next) {
            // The queued entry starts in the update that reaches its delay, with the time it overran.
            float nextTime = current->trackTime + currentDelta - next->delay;
            if (nextTime >= 0) {
                next->delay = 0;
                // The overrun is in the old entry's scaled time, so it is converted to the new
                // entry's: 0.5 over at time scale 2 is 0.25 unscaled, times the next entry's
                // scale. A scale of 0 would divide by zero and starts the next entry at 0.
                next->trackTime = current->timeScale == 0 ? 0 : nextTime / current->timeScale * next->timeScale;
                current->trackTime += currentDelta;
                current->next = nullptr;
                // SetCurrent only queues notices here; listeners run in the Drain after the loop,
                // when changing `tracks` can no longer disturb it.
                SetCurrent(static_cast<int>(i), next, true);
                continue;
            }
        } else if (current->trackLast >= current->trackEnd && !current->mixingFrom) {
            // Reached only when nothing is queued, an application at or past `trackEnd` was made
            // and no mix is running, so the entries being mixed out get their own End first.
            tracks[i] = nullptr;
            Queue(Notice::End, current);
            continue;
        }
        // The mix advances by the state's delta, not by `currentDelta`, so the entry's own time
        // scale does not alter how long a mix lasts.
        if (current->mixingFrom && UpdateMixingFrom(current, delta)) EndMixingChain(current);
        current->trackTime += currentDelta;
    }
    Drain();
}

// Advances the chain below `to`, oldest link first, and returns true when the caller should end
// it. With a mix duration of 0.2 and steps of 0.1, two calls bring `mixTime` to 0.2, Apply poses
// at full mix, and the third call returns true. Requiring `mixTime` above 0 gives even a
// zero-length mix one step before it ends.
bool AnimationState::UpdateMixingFrom(TrackEntry* to, float delta) {
    TrackEntry* from = to->mixingFrom;
    if (!from) return true;
    if (from->mixingFrom && UpdateMixingFrom(from, delta)) EndMixingChain(from);
    from->animationLast = from->nextAnimationLast;
    from->trackLast = from->nextTrackLast;
    // Done once an application has been made at the full mix (mixTime reached the duration after
    // at least one update).
    if (to->mixTime > 0 && to->mixTime >= to->mixDuration) return true;
    from->trackTime += delta * from->timeScale;
    to->mixTime += delta;
    return false;
}

// Cuts off everything below `to`, not just the nearest entry, and queues End from newest to
// oldest. `older` is read before the link is cleared, or the walk would stop after one entry. `to`
// itself keeps playing.
void AnimationState::EndMixingChain(TrackEntry* to) {
    TrackEntry* from = to->mixingFrom;
    to->mixingFrom = nullptr;
    while (from) {
        TrackEntry* older = from->mixingFrom;
        from->mixingFrom = nullptr;
        from->mixingTo = nullptr;
        Queue(Notice::End, from);
        from = older;
    }
}

bool AnimationState::Apply(Skeleton& skeleton) {
    bool applied = false;
    for (size_t i = 0; i < tracks.size(); ++i) {
        TrackEntry* current = tracks[i];
        if (!current || current->delay > 0) continue;
        applied = true;
        ApplyTrack(current, skeleton, i == 0);
    }
    // Draining after all tracks are applied lets listeners see the finished pose and change tracks
    // without upsetting the loop.
    Drain();
    return applied;
}

namespace {
// Share of the pose `to` has taken over: 0.05 into a mix of 0.2 gives 0.25. With nothing to mix
// out of, or a zero duration, it has taken over completely.
float MixOf(const TrackEntry* to) {
    if (!to->mixingFrom) return 1;
    return to->mixDuration > 0 ? std::min(1.f, to->mixTime / to->mixDuration) : 1.f;
}
}  // namespace

void AnimationState::ApplyTrack(TrackEntry* current, Skeleton& skeleton, bool setup) {
    // Weights down the mixing chain: each entry takes its mix share of what reaches it and passes
    // the rest to the entry it replaced (all of it when it holds the previous pose).
    chain.clear();
    std::vector<float>& weights = weightScratch;
    weights.clear();
    // Past `trackEnd` every weight is zero, but the entries are still applied so that
    // `nextTrackLast` is recorded; Update relies on it to end the entry.
    float budget = current->trackTime >= current->trackEnd && !current->next ? 0.f : 1.f;
    for (TrackEntry* e = current; e; e = e->mixingFrom) {
        float mix = MixOf(e);
        chain.push_back(e);
        // With alpha 1 and a mix of 0.25 the current entry gets 0.25 and the one below 0.75, or
        // the full 1 under `holdPrevious`. Alpha scales only the entry's own weight and does not
        // enlarge what is passed down.
        weights.push_back(budget * e->alpha * mix);
        budget *= e->holdPrevious ? 1.f : 1.f - mix;
    }
    Blend blend;
    blend.setup = setup;
    blend.pass = skeleton.NextPass();
    // Runs from the oldest entry to the current one, so newer entries are laid over older ones.
    for (size_t k = chain.size(); k-- > 0;) {
        TrackEntry* e = chain[k];
        const TrackEntry* to = e->mixingTo;
        if (k + 1 < chain.size() && e->holdPrevious) {
            // A new pass stamp makes the values posed so far the base this entry blends from.
            // Setup stays off for the rest of the chain, otherwise the held pose would be reset.
            blend.pass = skeleton.NextPass();
            blend.setup = false;
        }
        // The current entry has no successor, so `to` is not read when `k` is 0. An outgoing entry
        // is judged by its successor's mix and thresholds; at the default threshold of 0 it
        // neither fires events nor applies discrete keys.
        float toMix = k > 0 ? MixOf(to) : 0.f;
        bool events = k == 0 || toMix < to->eventThreshold;
        blend.weight = weights[k];
        blend.discrete = k == 0 || toMix < to->attachmentThreshold;
        float animationTime = e->AnimationTime();
        fired.clear();
        // Looping is passed as false because AnimationTime has already wrapped the time. After a
        // wrap, `animationLast` may therefore be greater than `animationTime`.
        e->animation->Apply(skeleton, e->animationLast, animationTime, false, events ? &fired : nullptr, blend);
        QueueEvents(e, animationTime, fired);
        // Written to the `next` fields so that `animationLast` and `trackLast` hold until Update;
        // applying twice in between covers the same interval again.
        e->nextAnimationLast = animationTime;
        e->nextTrackLast = e->trackTime;
    }
}

// Puts Complete between the events of the old and the new pass. For a loop of 2 starting at 0,
// going from track time 1.8 to 2.3 with events at 1.9 and 0.1, the order is 1.9, Complete, 0.1.
// Events outside the entry's section are skipped.
void AnimationState::QueueEvents(TrackEntry* entry, float animationTime, const std::vector<const AnimationEvent*>& events) {
    float start = entry->animationStart, end = entry->animationEnd, duration = end - start;
    float trackLastWrapped = duration > 0 ? std::fmod(entry->trackLast, duration) : entry->trackLast;
    size_t i = 0, n = events.size();
    for (; i < n; ++i) {  // events of the pass that is ending
        if (events[i]->time < trackLastWrapped) break;
        if (events[i]->time > end) continue;
        Queue(Notice::Event, entry, events[i]);
    }
    bool complete;
    // `trackLast` is -1 before the first application; clamping it to 0 keeps a loop from
    // completing on its first frame. A non-looping entry completes once, when its animation time
    // first reaches the end.
    if (entry->loop)
        // A pass ends when the track time crosses into a later pass (an update may span a whole one).
        complete = duration == 0 || std::floor(std::max(entry->trackLast, 0.f) / duration) <
                                        std::floor(entry->trackTime / duration);
    else
        complete = animationTime >= end && entry->animationLast < end;
    if (complete) Queue(Notice::Complete, entry);
    for (; i < n; ++i) {  // events of the pass that began
        if (events[i]->time < start) continue;
        Queue(Notice::Event, entry, events[i]);
    }
}

// Makes `entry` current and links the old one below it as the mix source. Callers must have
// detached the old entry's `next` beforehand and must call Drain afterwards.
void AnimationState::SetCurrent(int trackIndex, TrackEntry* entry, bool interrupt) {
    TrackEntry* from = ExpandTo(trackIndex);
    tracks[trackIndex] = entry;
    entry->previous = nullptr;
    if (from) {
        if (interrupt) Queue(Notice::Interrupt, from);
        entry->mixingFrom = from;
        from->mixingTo = entry;
        entry->mixTime = 0;
    }
    Queue(Notice::Start, entry);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    const Animation* animation = data->Data().FindAnimation(animationName);
    if (!animation) {
        Debug::LogError("Animation not found: " + std::string(animationName));
        return nullptr;
    }
    return SetAnimation(trackIndex, animation, loop);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const Animation* animation, bool loop) {
    if (!animation || trackIndex < 0) return nullptr;
    bool interrupt = true;
    TrackEntry* current = ExpandTo(trackIndex);
    if (current) {
        DisposeNext(current);
        if (current->nextTrackLast == -1) {
            // Never applied: replace it outright instead of mixing out of it.
            TrackEntry* from = current->mixingFrom;
            // If B replaced A and C arrives before B was applied, B gets Interrupt and End, and C
            // mixes out of A with the A to C duration. A was already replaced once, so `interrupt`
            // is turned off to spare it another notice.
            current->mixingFrom = nullptr;
            if (from) from->mixingTo = nullptr;
            tracks[trackIndex] = from;
            Queue(Notice::Interrupt, current);
            Queue(Notice::End, current);
            current = from;
            interrupt = false;
        }
    }
    TrackEntry* entry = NewEntry(trackIndex, animation, loop, current);
    SetCurrent(trackIndex, entry, interrupt);
    // Outside a listener, Start is delivered before the entry is returned, so a handler the caller
    // then adds to the entry does not see it.
    Drain();
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    const Animation* animation = data->Data().FindAnimation(animationName);
    if (!animation) {
        Debug::LogError("Animation not found: " + std::string(animationName));
        return nullptr;
    }
    return AddAnimation(trackIndex, animation, loop, delay);
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, const Animation* animation, bool loop, float delay) {
    return AddEntry(trackIndex, animation, loop, delay, nullptr);
}

TrackEntry* AnimationState::AddEntry(int trackIndex, const Animation* animation, bool loop, float delay, const float* mix) {
    if (!animation || trackIndex < 0) return nullptr;
    TrackEntry* last = ExpandTo(trackIndex);
    if (last)
        while (last->next) last = last->next;
    TrackEntry* entry = NewEntry(trackIndex, animation, loop, last);
    // Must come before the delay is worked out below, which subtracts the mix duration.
    if (mix) entry->mixDuration = *mix;
    if (!last) {
        SetCurrent(trackIndex, entry, true);
        Drain();
    } else {
        last->next = entry;
        entry->previous = last;
        // A relative delay becomes the previous entry's track time: after a one-shot of duration 2
        // with a mix of 0.2, delay 0 becomes 1.8, so the mix ends as the animation does.
        if (delay <= 0) delay = std::max(delay + last->TrackComplete() - entry->mixDuration, 0.f);
    }
    // On an empty track the entry is already current, and a positive delay is counted down by
    // Update while Apply skips it.
    entry->delay = delay;
    return entry;
}

TrackEntry* AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
    TrackEntry* entry = SetAnimation(trackIndex, &EmptyAnimation(), false);
    if (!entry) return nullptr;
    entry->mixDuration = mixDuration;
    // Ending the track when the mix is over lets Update clear it, rather than leaving an empty
    // entry playing for good.
    entry->trackEnd = mixDuration;
    return entry;
}

TrackEntry* AnimationState::AddEmptyAnimation(int trackIndex, float mixDuration, float delay) {
    // The mix duration goes in through AddEntry, because setting it afterwards would leave a
    // relative delay computed from the wrong mix.
    TrackEntry* entry = AddEntry(trackIndex, &EmptyAnimation(), false, delay, &mixDuration);
    if (!entry) return nullptr;
    entry->trackEnd = mixDuration;
    return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    for (size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i]) SetEmptyAnimation(static_cast<int>(i), mixDuration);
}

// Sends End to the current entry, Dispose to those queued and End to those being mixed out. The
// skeleton is not touched and keeps its last pose.
void AnimationState::ClearTrack(int trackIndex) {
    TrackEntry* current = GetCurrent(trackIndex);
    if (!current) return;
    Queue(Notice::End, current);
    DisposeNext(current);
    EndMixingChain(current);
    tracks[trackIndex] = nullptr;
    Drain();
}

void AnimationState::ClearTracks() {
    bool wasDraining = draining;
    draining = true;  // one drain for the whole clear
    for (size_t i = 0; i < tracks.size(); ++i) ClearTrack(static_cast<int>(i));
    // Emptied before the drain, so animations that listeners set in response to the clear are
    // kept.
    tracks.clear();
    draining = wasDraining;
    Drain();
}

// Queued entries never started, so they get Dispose without End.
void AnimationState::DisposeNext(TrackEntry* entry) {
    for (TrackEntry* n = entry->next; n; n = n->next) Queue(Notice::Dispose, n);
    entry->next = nullptr;
}

void AnimationState::Queue(Notice notice, TrackEntry* entry, const AnimationEvent* event) {
    queue.push_back({notice, entry, event});
}

void AnimationState::Drain() {
    // A nested call returns at once; the outer loop delivers what was added.
    if (draining) return;
    draining = true;
    // Listeners may set or queue animations; what they cause joins the end of this queue.
    for (size_t i = 0; i < queue.size(); ++i) {
        // Copied, because a listener can add notices and make the vector reallocate.
        Queued q = queue[i];
        TrackEntry* e = q.entry;
        switch (q.notice) {
        case Notice::Start:
            e->OnStart.Invoke(e);
            OnStart.Invoke(e);
            break;
        case Notice::Interrupt:
            e->OnInterrupt.Invoke(e);
            OnInterrupt.Invoke(e);
            break;
        case Notice::Complete:
            e->OnComplete.Invoke(e);
            OnComplete.Invoke(e);
            break;
        case Notice::Event:
            e->OnEvent.Invoke(e, q.event);
            OnEvent.Invoke(e, q.event);
            break;
        // End falls through to Dispose, so an ended entry needs no separate Dispose notice.
        case Notice::End:
            e->OnEnd.Invoke(e);
            OnEnd.Invoke(e);
            [[fallthrough]];
        case Notice::Dispose:
            e->OnDispose.Invoke(e);
            OnDispose.Invoke(e);
            e->disposed = true;
            break;
        }
    }
    queue.clear();
    draining = false;
}

// Pointers that callers kept to disposed entries become invalid here.
void AnimationState::FreeDisposed() {
    if (draining) return;  // an update run from a listener: the queue still refers to them
    std::erase_if(entries, [](const std::unique_ptr<TrackEntry>& e) { return e->disposed; });
}

}  // namespace kesh::skeleton
