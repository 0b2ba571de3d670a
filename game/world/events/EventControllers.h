#pragma once
// Event controllers: each connects one kind of room input (a button, a click area, a slider, a set
// of switch events, a toggle, skeleton callbacks, a timer) to event groups, binding its entries once
// when it starts. The listeners it adds to its inputs are taken off again when it is destroyed.

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/ui/Selectable.h"
#include "framework/media/drag/DragSlider.h"
#include "framework/media/triggers/ClickArea.h"
#include "game/world/events/EventAbstract.h"
#include "game/world/events/EventPoints.h"

namespace kesh {

class ControllerForm : public MonoBehaviour {
    KESH_OBJECT(ControllerForm, MonoBehaviour)
public:
    void Start() override { Init(); }
    virtual void Init() {}
    void OnDestroy() override;

    // Listeners this controller has on inputs (for tests and tools).
    size_t BoundCount() const { return unbinders.size(); }

protected:
    // Adds `fn` to an input's list, owned by this controller, and keeps how to take it off.
    template <class... A, class F>
    void Bind(Object* input, CallbackList<A...>& list, F&& fn) {
        Delegate<void(A...)> d(this, NextKey(), std::function<void(A...)>(std::forward<F>(fn)));
        list.AddListener(d);
        unbinders.push_back([in = Ptr<Object>(input), &list, d] {
            if (in) list.RemoveListener(d);
        });
    }
    template <class... A, class F>
    void BindEvent(Object* input, Event<void(A...)>& event, F&& fn) {
        Delegate<void(A...)> d(this, NextKey(), std::function<void(A...)>(std::forward<F>(fn)));
        event.Add(d);
        unbinders.push_back([in = Ptr<Object>(input), &event, d] {
            if (in) event.Remove(d);
        });
    }
    // Adds the skeleton callback a point names; a point whose skeleton is not ready stays unbound.
    void BindSpinePoint(SpineEventPoint* point, EventAbstract* eventInfo);
    // Keeps a custom way to take a listener off.
    void KeepUnbinder(std::function<void()> unbind) { unbinders.push_back(std::move(unbind)); }
    std::string NextKey() { return "bind" + std::to_string(bindCount++); }

    // The events of the group `eventInfo` names, as they sit on its object now.
    static std::vector<Ptr<EventAbstract>> GroupOf(EventAbstract* eventInfo);

private:
    std::vector<std::function<void()>> unbinders;
    int bindCount = 0;
};

class AnimTimeEvent : public Record {
    KESH_OBJECT(AnimTimeEvent, Record)
public:
    float deltaTime = 2;
    bool hasNone = false;
    Ptr<EventAbstract> eventInfo;
    CallbackList<> onEvent;
};

// Fires its groups at once and then every deltaTime seconds while its object is active.
class AnimTimeEventController : public ControllerForm {
    KESH_OBJECT(AnimTimeEventController, ControllerForm)
public:
    std::vector<AnimTimeEvent> events;
    void Init() override;

private:
    Routine Timer(size_t entry);
};

class ButtonEventInfo : public Record {
    KESH_OBJECT(ButtonEventInfo, Record)
public:
    Ptr<Button> button;
    Ptr<EventAbstract> eventInfo;
};

class ButtonEventController : public ControllerForm {
    KESH_OBJECT(ButtonEventController, ControllerForm)
public:
    std::vector<ButtonEventInfo> events;
    void Init() override;
};

enum class ClickType { Click = 0, PressDown = 1, PressUp = 2 };

class ClickEventInfo : public Record {
    KESH_OBJECT(ClickEventInfo, Record)
public:
    ClickType type = ClickType::Click;
    Ptr<ClickArea> area;
    Ptr<EventAbstract> eventInfo;
};

class ClickEventController : public ControllerForm {
    KESH_OBJECT(ClickEventController, ControllerForm)
public:
    std::vector<ClickEventInfo> events;
    void Init() override;
};

class DragSliderEventInfo : public Record {
    KESH_OBJECT(DragSliderEventInfo, Record)
public:
    bool singleTrack = false;
    Ptr<DragSlider> slider;
    Ptr<EventAbstract> eventInfo;
};

// Drag sliders drive their groups; a single-track slider only moves forward.
class MultiSliderController : public ControllerForm {
    KESH_OBJECT(MultiSliderController, ControllerForm)
public:
    std::vector<DragSliderEventInfo> events;
    void Init() override;
};

class SliderEventInfo : public Record {
    KESH_OBJECT(SliderEventInfo, Record)
public:
    bool singleTrack = false;
    Ptr<Slider> slider;
    Ptr<EventAbstract> eventInfo;
};

// UI sliders drive their groups; a single-track slider only moves forward.
class SliderEventController : public ControllerForm {
    KESH_OBJECT(SliderEventController, ControllerForm)
public:
    std::vector<SliderEventInfo> events;
    void Init() override;
};

class SwitchEventInfo : public Record {
    KESH_OBJECT(SwitchEventInfo, Record)
public:
    CallbackList<> onSwitchAll;
    std::vector<Ptr<SwitchEvent>> switchs;
    Ptr<EventAbstract> eventInfo;

    bool AllOn() const;
};

// Fires a group one frame after a switch turns on, when every switch of its entry is on.
class MultiSwitchController : public ControllerForm {
    KESH_OBJECT(MultiSwitchController, ControllerForm)
public:
    std::vector<SwitchEventInfo> events;
    void Init() override;

protected:
    // Calls `onOn` whenever a switch of `switchs` turns on.
    void BindSwitches(const std::vector<Ptr<SwitchEvent>>& switchs, const std::function<void()>& onOn);
    static void AppendGroup(CallbackList<>& list, EventAbstract* eventInfo);

private:
    Routine CheckAll(size_t entry);
};

using MultiSwitchClass = CallbackList<std::vector<Ptr<SwitchEvent>>>;

class SurplusSwitchEventInfo : public SwitchEventInfo {
    KESH_OBJECT(SurplusSwitchEventInfo, SwitchEventInfo)
public:
    int maxOnNum = 0;
    CallbackList<> onSwitchFalse;
    std::vector<Ptr<SwitchEvent>> surplusSwitchs;
    MultiSwitchClass onNumOn;
};

// Counts the switches that are on: enough of them report; a surplus one among them turns them back.
class SurplusMultiSwitchController : public MultiSwitchController {
    KESH_OBJECT(SurplusMultiSwitchController, MultiSwitchController)
public:
    std::vector<SurplusSwitchEventInfo> surplusEvents;
    void Init() override;

private:
    Routine Count(size_t entry);
};

class ToggleEventInfo : public Record {
    KESH_OBJECT(ToggleEventInfo, Record)
public:
    Ptr<Toggle> toggle;
    Ptr<EventAbstract> eventInfo;
    Ptr<EventAbstract> offEventInfo;
};

class ToggleEventController : public ControllerForm {
    KESH_OBJECT(ToggleEventController, ControllerForm)
public:
    std::vector<ToggleEventInfo> events;
    void Init() override;
};

class SpineAnimEvent : public Record {
    KESH_OBJECT(SpineAnimEvent, Record)
public:
    Ptr<SpineEventPoint> point;
    Ptr<EventAbstract> eventInfo;
};

// Fires groups from the animation-state callbacks its points name.
class SpineEventController : public ControllerForm {
    KESH_OBJECT(SpineEventController, ControllerForm)
public:
    std::vector<SpineAnimEvent> events;
    void Init() override;
};

class UISpineAnimaEvent : public Record {
    KESH_OBJECT(UISpineAnimaEvent, Record)
public:
    Ptr<UISpineEventPoint> point;
    Ptr<EventAbstract> eventInfo;
};

// The same for UI skeleton graphics.
class UISpineEventController : public ControllerForm {
    KESH_OBJECT(UISpineEventController, ControllerForm)
public:
    std::vector<UISpineAnimaEvent> events;
    void Init() override;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::ClickType, "Click", "PressDown", "PressUp")
