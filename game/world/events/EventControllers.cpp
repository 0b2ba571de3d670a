/*
 * Connects sources of input and time (buttons, click areas, sliders, toggles, switches, timers,
 * skeleton animations) to groups of scene events. Each controller's Init walks its list of entries
 * and hooks a callback for each usable one, and a group is named by any one event on the object
 * that carries it. Some callbacks look the group up when they fire, through the static EventOn;
 * others hold the events GroupOf found during Init. The switch controllers and the timer run
 * coroutines that refer to entries by index and check that index again after waiting. OnDestroy
 * runs the collected unbinders.
 */
#include "game/world/events/EventControllers.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"

namespace kesh {

namespace {

// c must not be null; the controllers pass themselves.
std::string OwnerName(const Component* c) { return c->gameObject() ? c->gameObject()->name : std::string(); }

// A slider's new value for one event of its group: a slider event stores it, unless a single-track
// slider moved back, which asks for the slider to go back to the stored value and fires nothing.
bool Slide(EventAbstract* event, bool singleTrack, float v, float& springBack) {
    auto* slider = dynamic_cast<SliderEvent*>(event);
    // An event that is not a slider event has no position to store and fires on every change, even
    // for a single-track slider.
    if (!slider) return true;
    // An equal value counts as moved back. With 0.6 stored, 0.4 and 0.6 are both refused and
    // springBack becomes 0.6, while 0.7 goes on to be stored.
    if (singleTrack && !(v > slider->value)) {
        springBack = slider->value;
        return false;
    }
    slider->value = v;
    return true;
}

// state must not be null. EventSpine::Event has no list here because its handlers also take the
// animation event, a different signature; callers use the result unchecked, so they must branch
// that type off first.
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
        case EventSpine::Event:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

void ControllerForm::OnDestroy() {
    // The list is moved out before the calls, so an unbinder that reaches the member list cannot
    // disturb this loop. The clear leaves the moved-from vector in a known state.
    auto pending = std::move(unbinders);
    unbinders.clear();
    for (auto& unbind : pending) unbind();
}

// A snapshot in component order, empty for a null event. Events added to the object afterwards are
// not in it, whereas the static EventOn collects them anew at each fire.
std::vector<Ptr<EventAbstract>> ControllerForm::GroupOf(EventAbstract* eventInfo) {
    std::vector<Ptr<EventAbstract>> group;
    if (!eventInfo || !eventInfo->gameObject()) return group;
    for (EventAbstract* e : eventInfo->gameObject()->GetComponents<EventAbstract>()) group.emplace_back(e);
    return group;
}

void ControllerForm::BindSpinePoint(SpineEventPoint* point, EventAbstract* eventInfo) {
    // GetSpineReady logs an incomplete skeleton itself; a null point, or a state not built yet, is
    // passed over silently and not tried again here.
    if (!point || !point->spineData.GetSpineReady(point)) return;
    skeleton::AnimationState* state = point->spineData.State();
    if (!state) return;
    // The handlers hold the group as a checked pointer: once the event is gone, EventOn receives
    // null and does nothing.
    Ptr<EventAbstract> group(eventInfo);
    Ptr<Component> owner = point->spineData.state;
    EventSpine type = point->type;
    if (type == EventSpine::Event) {
        std::string eventName = point->eventName;
        skeleton::AnimationEventEvent::Handler d(this, NextKey(),
                                                 [group, eventName](skeleton::TrackEntry*, const skeleton::AnimationEvent* e) {
                                                     // Animation events are matched by event name alone;
                                                     // the point's animName plays no part, so the same
                                                     // event in two animations fires the group for both.
                                                     if (e && e->data && e->data->name == eventName) EventAbstract::EventOn(group.get());
                                                 });
        state->OnEvent.Add(d);
        // The state belongs to the skeleton component and is built again with it: ask it anew.
        KeepUnbinder([owner, d, data = point->spineData] {
            if (skeleton::AnimationState* s = owner ? data.State() : nullptr) s->OnEvent.Remove(d);
        });
        return;
    }
    // The other four types are matched by the name of the entry's animation, and eventName is
    // ignored. Without this test, every animation on the state would fire the group.
    std::string animName = point->animName;
    skeleton::TrackEntryEvent::Handler d(this, NextKey(), [group, animName](skeleton::TrackEntry* entry) {
        if (entry && entry->animation && entry->animation->name == animName) EventAbstract::EventOn(group.get());
    });
    TrackEventOf(state, type)->Add(d);
    // Keeps its own copy of the handler and of the skeleton data, so unbinding does not need the
    // point to exist any more. The owner is tested first, because the state can only be asked for
    // while its component lives.
    KeepUnbinder([owner, d, type, data = point->spineData] {
        if (skeleton::AnimationState* s = owner ? data.State() : nullptr) TrackEventOf(s, type)->Remove(d);
    });
}

void AnimTimeEventController::Init() {
    // Ends the timers of an earlier Init, which would otherwise run beside the new ones.
    StopAllCoroutines();
    for (size_t i = 0; i < events.size(); ++i) {
        AnimTimeEvent& entry = events[i];
        // The group joins the entry's own onEvent, so one Invoke in Timer reaches these events
        // together with the listeners already on the list.
        for (const auto& e : GroupOf(entry.eventInfo.get()))
            entry.onEvent.AddListener(Delegate<void()>(e.get(), static_cast<void (EventAbstract::*)()>(&EventAbstract::EventOn)));
        StartCoroutine(Timer(i));
    }
}

// Fires first and waits afterwards: a period of 5 fires at about 0, 5 and 10 seconds. An event's
// own deltaTime comes on top, so with a delay of 1 it acts at about 1, 6 and 11.
Routine AnimTimeEventController::Timer(size_t entry) {
    for (;;) {
        if (entry >= events.size()) co_return;
        events[entry].onEvent.Invoke();
        // The index is checked again because a listener may have shortened the list. The period is
        // read each round, so a changed value counts from the next wait.
        float wait = entry < events.size() ? events[entry].deltaTime : 0;
        // A zero period still gives the frame back.
        if (wait > 0)
            co_await WaitForSeconds{wait};
        else
            co_await NextFrame{};
    }
}

void ButtonEventController::Init() {
    for (const ButtonEventInfo& entry : events) {
        if (!entry.button) continue;
        // The group pointer is copied into the callback, which therefore does not depend on the
        // entry staying in place.
        Bind(entry.button.get(), entry.button->onClick, [group = entry.eventInfo] { EventAbstract::EventOn(group.get()); });
    }
}

void ClickEventController::Init() {
    for (const ClickEventInfo& entry : events) {
        // An incomplete entry is logged and skipped; the entries after it are still bound.
        if (!entry.area || !entry.eventInfo) {
            Debug::Log(OwnerName(this) + "有未设置好的点击事件", this);
            continue;
        }
        ClickArea* area = entry.area.get();
        // Any type other than PressDown and PressUp falls to the click list.
        CallbackList<>& list = entry.type == ClickType::PressDown ? area->pressHandles
                               : entry.type == ClickType::PressUp ? area->releaseHandles
                                                                  : area->clickHandles;
        for (const auto& e : GroupOf(entry.eventInfo.get()))
            Bind(area, list, [e] {
                if (e) e->EventOn();
            });
    }
}

void MultiSliderController::Init() {
    for (const DragSliderEventInfo& entry : events) {
        if (!entry.slider || !entry.eventInfo) {
            Debug::Log(OwnerName(this) + "有未设置好的滑动事件", this);
            continue;
        }
        Ptr<DragSlider> slider = entry.slider;
        for (const auto& e : GroupOf(entry.eventInfo.get()))
            Bind(slider.get(), slider->onValueChanged, [e, slider, single = entry.singleTrack](float v) {
                if (!e) return;
                float back = 0;
                // Each event compares with its own stored value, so within one group some may
                // refuse a move that others accept.
                if (!Slide(e.get(), single, v, back)) {
                    if (slider) slider->value = back;
                    return;
                }
                // Fired after Slide has stored the value the action will read. An event with a
                // delay reads what is stored when it finally runs, so later moves show in it.
                e->EventOn();
            });
    }
}

void SliderEventController::Init() {
    for (const SliderEventInfo& entry : events) {
        if (!entry.slider || !entry.eventInfo) {
            Debug::Log(OwnerName(this) + "有未设置好的滑动事件", this);
            continue;
        }
        Ptr<Slider> slider = entry.slider;
        for (const auto& e : GroupOf(entry.eventInfo.get()))
            Bind(slider.get(), slider->onValueChanged, [e, slider, single = entry.singleTrack](float v) {
                if (!e) return;
                float back = 0;
                // Same rule as for the drag slider above, but the refused position is put back
                // through SetValue.
                if (!Slide(e.get(), single, v, back)) {
                    if (slider) slider->SetValue(back);
                    return;
                }
                e->EventOn();
            });
    }
}

bool SwitchEventInfo::AllOn() const {
    // A missing switch counts as off, so an entry with an empty slot never completes. An empty
    // list would count as all on, but it also has no switch that could start the check.
    for (const auto& s : switchs)
        if (!s || !s->switchOn) return false;
    return true;
}

void MultiSwitchController::BindSwitches(const std::vector<Ptr<SwitchEvent>>& switchs, const std::function<void()>& onOn) {
    for (const auto& s : switchs) {
        if (!s) continue;
        Bind(s.get(), s->onSwitchChange, [onOn](bool on) {
            // Turning off is ignored, since it can never complete a set.
            if (on) onOn();
        });
    }
}

void MultiSwitchController::AppendGroup(CallbackList<>& list, EventAbstract* eventInfo) {
    for (const auto& e : GroupOf(eventInfo))
        list.AddListener(Delegate<void()>(e.get(), static_cast<void (EventAbstract::*)()>(&EventAbstract::EventOn)));
}

void MultiSwitchController::Init() {
    for (size_t i = 0; i < events.size(); ++i) {
        // Captures the index instead of a reference to the entry, which would dangle if the list
        // were reallocated.
        BindSwitches(events[i].switchs, [this, i] { StartCoroutine(CheckAll(i)); });
        AppendGroup(events[i].onSwitchAll, events[i].eventInfo.get());
    }
}

Routine MultiSwitchController::CheckAll(size_t entry) {
    // Waits a frame so that switches changed together have settled. If one goes on and another off
    // in the same frame, the check sees the final state of both.
    co_await NextFrame{};
    if (entry < events.size() && events[entry].AllOn()) events[entry].onSwitchAll.Invoke();
}

void SurplusMultiSwitchController::Init() {
    MultiSwitchController::Init();
    for (size_t i = 0; i < surplusEvents.size(); ++i) {
        SurplusSwitchEventInfo& entry = surplusEvents[i];
        auto count = [this, i] { StartCoroutine(Count(i)); };
        // Both kinds of switch start the same count, because a surplus switch also uses up one of
        // the maxOnNum places.
        BindSwitches(entry.switchs, count);
        BindSwitches(entry.surplusSwitchs, count);
        AppendGroup(entry.onSwitchAll, entry.eventInfo.get());
    }
}

// Judges the choice once enough switches are on. With maxOnNum 3, three from switchs raise onNumOn
// and onSwitchAll; two of them plus one surplus switch raise onNumOn and onSwitchFalse, and the
// three are then fired to flip back.
Routine SurplusMultiSwitchController::Count(size_t entry) {
    co_await NextFrame{};
    if (entry >= surplusEvents.size()) co_return;
    std::vector<Ptr<SwitchEvent>> collected;
    bool surplus = false;
    for (const auto& s : surplusEvents[entry].surplusSwitchs)
        if (s && s->switchOn) {
            collected.push_back(s);
            surplus = true;
        }
    for (const auto& s : surplusEvents[entry].switchs)
        if (s && s->switchOn) collected.push_back(s);
    if (static_cast<int>(collected.size()) < surplusEvents[entry].maxOnNum) co_return;
    co_await NextFrame{};
    // The list may have changed during the wait, so the index is checked before the entry is used
    // again. The collected switches and the surplus flag still date from before it.
    if (entry >= surplusEvents.size()) co_return;
    SurplusSwitchEventInfo& info = surplusEvents[entry];
    info.onNumOn.Invoke(collected);
    if (!surplus) {
        info.onSwitchAll.Invoke();
        co_return;
    }
    info.onSwitchFalse.Invoke();
    for (const auto& s : collected)
        if (s && s->switchOn) s->EventOn();
}

void ToggleEventController::Init() {
    for (const ToggleEventInfo& entry : events) {
        if (!entry.toggle) continue;
        // Either side may be left empty: a missing off event is tested here, and a missing on
        // event is ignored by EventOn itself.
        Bind(entry.toggle.get(), entry.toggle->onValueChanged, [on = entry.eventInfo, off = entry.offEventInfo](bool isOn) {
            if (isOn)
                EventAbstract::EventOn(on.get());
            else if (off)
                EventAbstract::EventOn(off.get());
        });
    }
}

void SpineEventController::Init() {
    for (const SpineAnimEvent& entry : events) BindSpinePoint(entry.point.get(), entry.eventInfo.get());
}

// Takes the same path as SpineEventController; only the entry type differs, as SpineAssetData
// handles world skeletons and UI graphics alike.
void UISpineEventController::Init() {
    for (const UISpineAnimaEvent& entry : events) BindSpinePoint(entry.point.get(), entry.eventInfo.get());
}

}  // namespace kesh

KESH_TYPE(kesh::ControllerForm) {}
KESH_TYPE(kesh::AnimTimeEvent) { KESH_FIELDS(kesh::AnimTimeEvent, deltaTime, hasNone, eventInfo, onEvent); }
KESH_TYPE(kesh::AnimTimeEventController) { KESH_FIELDS(kesh::AnimTimeEventController, events); }
KESH_TYPE(kesh::ButtonEventInfo) { KESH_FIELDS(kesh::ButtonEventInfo, button, eventInfo); }
KESH_TYPE(kesh::ButtonEventController) { KESH_FIELDS(kesh::ButtonEventController, events); }
KESH_TYPE(kesh::ClickEventInfo) { KESH_FIELDS(kesh::ClickEventInfo, type, area, eventInfo); }
KESH_TYPE(kesh::ClickEventController) { KESH_FIELDS(kesh::ClickEventController, events); }
KESH_TYPE(kesh::DragSliderEventInfo) { KESH_FIELDS(kesh::DragSliderEventInfo, singleTrack, slider, eventInfo); }
KESH_TYPE(kesh::MultiSliderController) { KESH_FIELDS(kesh::MultiSliderController, events); }
KESH_TYPE(kesh::SliderEventInfo) { KESH_FIELDS(kesh::SliderEventInfo, singleTrack, slider, eventInfo); }
KESH_TYPE(kesh::SliderEventController) { KESH_FIELDS(kesh::SliderEventController, events); }
KESH_TYPE(kesh::SwitchEventInfo) { KESH_FIELDS(kesh::SwitchEventInfo, onSwitchAll, switchs, eventInfo); }
KESH_TYPE(kesh::MultiSwitchController) { KESH_FIELDS(kesh::MultiSwitchController, events); }
KESH_TYPE(kesh::SurplusSwitchEventInfo) { KESH_FIELDS(kesh::SurplusSwitchEventInfo, maxOnNum, onSwitchFalse, surplusSwitchs, onNumOn); }
KESH_TYPE(kesh::SurplusMultiSwitchController) { KESH_FIELDS(kesh::SurplusMultiSwitchController, surplusEvents); }
KESH_TYPE(kesh::ToggleEventInfo) { KESH_FIELDS(kesh::ToggleEventInfo, toggle, eventInfo, offEventInfo); }
KESH_TYPE(kesh::ToggleEventController) { KESH_FIELDS(kesh::ToggleEventController, events); }
KESH_TYPE(kesh::SpineAnimEvent) { KESH_FIELDS(kesh::SpineAnimEvent, point, eventInfo); }
KESH_TYPE(kesh::SpineEventController) { KESH_FIELDS(kesh::SpineEventController, events); }
KESH_TYPE(kesh::UISpineAnimaEvent) { KESH_FIELDS(kesh::UISpineAnimaEvent, point, eventInfo); }
KESH_TYPE(kesh::UISpineEventController) { KESH_FIELDS(kesh::UISpineEventController, events); }
