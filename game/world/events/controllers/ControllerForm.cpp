/*
 * Holds what the controllers share: finding the events of a group, binding skeleton callbacks and
 * taking listeners off again. Each binding leaves an unbinder in one list, and OnDestroy runs that
 * list. Derived controllers bind from Init, which Start calls.
 */
#include "game/world/events/controllers/ControllerForm.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"

namespace kesh {

namespace {

skeleton::TrackEntryEvent* TrackEventOf(skeleton::AnimationState* state, EventSpine type) {
    switch (type) {
        case EventSpine::Start:
            return &state->OnStart;
        case EventSpine::End:
            return &state->OnEnd;
        case EventSpine::Interrupt:
            return &state->OnInterrupt;
        case EventSpine::Complete:
            return &state->OnComplete;
        // This kind has a handler with another signature, so BindSpinePoint deals with it before
        // it asks for a list here.
        case EventSpine::Event:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

void ControllerForm::OnDestroy() {
    // The list is moved out first, so the loop does not walk a member that a callback could
    // change.
    auto pending = std::move(unbinders);
    unbinders.clear();
    for (auto& unbind : pending) unbind();
}

std::vector<Ptr<EventAbstract>> ControllerForm::GroupOf(EventAbstract* eventInfo) {
    std::vector<Ptr<EventAbstract>> group;
    // A null event or one without an object gives an empty group, so callers can loop over the
    // result unchecked.
    if (!eventInfo || !eventInfo->gameObject()) return group;
    for (EventAbstract* e : eventInfo->gameObject()->GetComponents<EventAbstract>()) group.emplace_back(e);
    return group;
}

void ControllerForm::BindSpinePoint(SpineEventPoint* point, EventAbstract* eventInfo) {
    if (!point || !point->spineData.GetSpineReady(point)) return;
    skeleton::AnimationState* state = point->spineData.State();
    if (!state) return;
    Ptr<EventAbstract> group(eventInfo);
    // The unbinder tests this handle first and asks for the state only while the skeleton
    // component still exists.
    Ptr<Component> owner = point->spineData.state;
    EventSpine type = point->type;
    if (type == EventSpine::Event) {
        std::string eventName = point->eventName;
        skeleton::AnimationEventEvent::Handler d(this, NextKey(),
                                                 [group, eventName](skeleton::TrackEntry*, const skeleton::AnimationEvent* e) {
                                                     // The list reports every event of the state, so the
                                                     // name is compared on each call.
                                                     if (e && e->data && e->data->name == eventName) EventAbstract::EventOn(group.get());
                                                 });
        state->OnEvent.Add(d);
        // The state belongs to the skeleton component and is built again with it: ask it anew.
        KeepUnbinder([owner, d, data = point->spineData] {
            if (skeleton::AnimationState* s = owner ? data.State() : nullptr) s->OnEvent.Remove(d);
        });
        return;
    }
    std::string animName = point->animName;
    skeleton::TrackEntryEvent::Handler d(this, NextKey(), [group, animName](skeleton::TrackEntry* entry) {
        // With animName "open", a callback for a track playing "idle" is ignored.
        if (entry && entry->animation && entry->animation->name == animName) EventAbstract::EventOn(group.get());
    });
    TrackEventOf(state, type)->Add(d);
    KeepUnbinder([owner, d, type, data = point->spineData] {
        if (skeleton::AnimationState* s = owner ? data.State() : nullptr) TrackEventOf(s, type)->Remove(d);
    });
}

}  // namespace kesh

KESH_TYPE(kesh::ControllerForm) {}
