// Event controllers: inputs of the room fire event groups; listeners go with the controller.

#include "game/world/events/controllers/AnimTimeEventController.h"
#include "game/world/events/controllers/ButtonEventController.h"
#include "game/world/events/controllers/ClickEventController.h"
#include "game/world/events/controllers/MultiSliderController.h"
#include "game/world/events/controllers/MultiSwitchController.h"
#include "game/world/events/controllers/SliderEventController.h"
#include "game/world/events/controllers/SpineEventController.h"
#include "game/world/events/controllers/SurplusMultiSwitchController.h"
#include "game/world/events/controllers/ToggleEventController.h"

#include <functional>

#include "tests/framework/media/skeleton/SpineFixture.h"
#include "tests/game/world/EventProbe.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

using Labels = std::vector<std::string>;

// A slider event that notes each value it acts with.
class SliderProbe : public SliderEvent {
    KESH_OBJECT(SliderProbe, SliderEvent)
public:
    // One entry for each action, in order, so that a value acted on twice shows up as two entries.
    std::vector<float> actedAt;

protected:
    // Reads the value as it stands when the event acts, which shows that the controller passes the
    // slider's value on before it fires the group.
    void EventAction() override { actedAt.push_back(value); }
};

// Fixture for controllers that listen to inputs and fire event groups. It starts each test with an
// empty probe journal and builds the small groups and switches the tests wire up.
class EventControllers : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ProbeEvent::Journal().clear();
    }
    Labels& journal() { return ProbeEvent::Journal(); }
    // A group object with one probe; returns the probe.
    ProbeEvent* Group(const std::string& label) { return AddProbe(GameObject::Create(label), label); }
    // The switch starts off and has no groups of its own, so what lands in the journal comes from
    // the controller under test.
    SwitchEvent* NewSwitch(const std::string& name) { return GameObject::Create(name)->AddComponent<SwitchEvent>(); }
};

TEST_F(EventControllers, SingleTrackSliderSpringsBackWithoutFiringAndFiresForward) {
    // Lets the same steps run on two kinds of slider. One has a value() method and the other a
    // plain value field, so each case hands back its own setter and reader.
    struct Case {
        const char* name;
        // Builds the slider and its controller around `group`; returns a setter and a reader of the slider.
        std::function<std::pair<std::function<void(float)>, std::function<float()>>(EventAbstract*)> build;
    };
    // Gives the builders in the table a pointer to the fixture, whose Step() they need.
    auto* self = this;
    const Case cases[] = {
        {"ui slider",
         [self](EventAbstract* group) {
             auto* slider = GameObject::Create("Slider", nullptr, true)->AddComponent<Slider>();
             auto* controller = GameObject::Create("Controller")->AddComponent<SliderEventController>();
             SliderEventInfo entry;
             entry.singleTrack = true;
             entry.slider = slider;
             entry.eventInfo = group;
             controller->events.push_back(entry);
             // The controller binds to its slider during this step. A value set earlier would not
             // reach the group.
             self->Step();
             return std::make_pair(std::function<void(float)>([slider](float v) { slider->SetValue(v); }),
                                   std::function<float()>([slider] { return slider->value(); }));
         }},
        {"drag slider",
         [self](EventAbstract* group) {
             auto* slider = GameObject::Create("DragSlider")->AddComponent<DragSlider>();
             // Differs from the first case in the controller and the entry type; the single-track
             // rule is expected to be the same.
             auto* controller = GameObject::Create("Controller")->AddComponent<MultiSliderController>();
             DragSliderEventInfo entry;
             entry.singleTrack = true;
             entry.slider = slider;
             entry.eventInfo = group;
             controller->events.push_back(entry);
             self->Step();
             return std::make_pair(std::function<void(float)>([slider](float v) { slider->SetValue(v); }),
                                   std::function<float()>([slider] { return slider->value; }));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* groupObject = GameObject::Create("Group");
        auto* probe = groupObject->AddComponent<SliderProbe>();
        auto [set, get] = c.build(probe);

        set(0.4f);
        set(0.2f);  // back: springs to 0.4, fires nothing
        EXPECT_FLOAT_EQ(get(), 0.4f);
        // The group's own value has to stay at 0.4 as well, not just the slider's.
        EXPECT_FLOAT_EQ(probe->value, 0.4f);
        set(0.7f);
        // Holds neither the 0.2 of the backward move nor a second 0.4 from the spring back.
        EXPECT_EQ(probe->actedAt, (std::vector<float>{0.4f, 0.7f}));
        // Takes the group out before the next case builds its own; the step lets the destruction
        // take effect.
        Destroy(groupObject);
        Step();
    }
}

TEST_F(EventControllers, SliderEntryWithoutSliderIsLoggedAndTheOthersStillBind) {
    auto* slider = GameObject::Create("Slider", nullptr, true)->AddComponent<Slider>();
    auto* controller = GameObject::Create("Sliders")->AddComponent<SliderEventController>();
    SliderEventInfo broken, good;
    // The entry has a group but no slider, so there is nothing to bind to.
    broken.eventInfo = Group("unused");
    good.slider = slider;
    good.eventInfo = Group("moved");
    // The broken entry comes first, so the controller has to get past it to bind the good one.
    controller->events = {broken, good};
    Step();
    slider->SetValue(0.5f);
    // The message begins with the name of the controller's object.
    EXPECT_TRUE(log.Contains("Sliders有未设置好的滑动事件"));
    EXPECT_EQ(journal(), (Labels{"moved"}));
}

TEST_F(EventControllers, TwoSwitchesOnInOneFrameReportAllOnTwice) {
    auto* a = NewSwitch("A");
    auto* b = NewSwitch("B");
    auto* controller = GameObject::Create("Switches")->AddComponent<MultiSwitchController>();
    SwitchEventInfo entry;
    // The group fires when both switches are on at the time of the check.
    entry.switchs = {a, b};
    entry.eventInfo = Group("all on");
    controller->events.push_back(entry);
    Step();

    // Turning a on requests a check, but b is still off when it runs.
    a->Switch(true);
    EXPECT_TRUE(journal().empty());  // checked a frame later
    Step(2);
    EXPECT_TRUE(journal().empty());  // b is off
    // Off and on again within one frame. The check comes later and sees just the final state.
    a->Switch(false);
    a->Switch(true);
    b->Switch(true);
    Step(2);
    // Both changes to on have their own check, and each finds the two switches on. The change to
    // off adds no report, or there would be three.
    EXPECT_EQ(journal(), (Labels{"all on", "all on"}));
}

// Holds the switches of one run and what the controller reported. The listeners write into it by
// reference, so the controller has to be gone before the rig goes out of scope.
struct SurplusRig {
    SurplusMultiSwitchController* controller = nullptr;
    std::vector<SwitchEvent*> plain;
    SwitchEvent* surplus = nullptr;
    std::vector<std::vector<std::string>> reports;
    int falseCalls = 0;
};

TEST_F(EventControllers, SurplusControllerReportsTheCountAndTurnsASurplusSetBack) {
    // Runs the same setup twice. Three switches go on each time, and the third is either the
    // surplus one or the last plain one.
    for (bool withSurplus : {true, false}) {
        SCOPED_TRACE(withSurplus ? "a surplus switch among them" : "no surplus switch");
        journal().clear();
        SurplusRig rig;
        auto* host = GameObject::Create("Surplus");
        rig.controller = host->AddComponent<SurplusMultiSwitchController>();
        SurplusSwitchEventInfo entry;
        // The controller judges the set once three switches are on. With one or two it stays
        // quiet.
        entry.maxOnNum = 3;
        for (const char* name : {"P1", "P2", "P3"}) rig.plain.push_back(NewSwitch(name));
        rig.surplus = NewSwitch("S");
        entry.switchs = {rig.plain[0], rig.plain[1], rig.plain[2]};
        entry.surplusSwitchs = {rig.surplus};
        entry.eventInfo = Group("solved");
        // The listeners are added before push_back, because that copies the entry into the
        // controller.
        entry.onNumOn.AddListener({this, "numOn", [&rig](std::vector<Ptr<SwitchEvent>> on) {
                                       std::vector<std::string> names;
                                       // Turns the reported switches into object names, so that
                                       // the lists below can be compared as plain text.
                                       for (const auto& s : on) names.push_back(s->gameObject()->name);
                                       rig.reports.push_back(names);
                                   }});
        entry.onSwitchFalse.AddListener({this, "false", [&rig] { ++rig.falseCalls; }});
        rig.controller->surplusEvents.push_back(entry);
        Step();

        std::vector<SwitchEvent*> order = {rig.plain[0], rig.plain[1], withSurplus ? rig.surplus : rig.plain[2]};
        for (SwitchEvent* s : order) {
            s->Switch(true);
            // Leaves time for the check that follows a frame after the change, so each switch is
            // judged before the next one goes on.
            Step(3);
        }

        if (withSurplus) {
            // One report in all, made at the third switch. S is listed first although it was
            // turned on last, so the order is not the order of switching.
            EXPECT_EQ(rig.reports, (std::vector<std::vector<std::string>>{{"S", "P1", "P2"}}));
            EXPECT_EQ(rig.falseCalls, 1);
            // A set with a surplus switch in it is wrong: all three go back to off and the group
            // does not fire.
            for (SwitchEvent* s : order) EXPECT_FALSE(s->switchOn) << s->gameObject()->name;
            EXPECT_TRUE(journal().empty());
        } else {
            // Three plain switches are the right set, so the group fires and the false callback
            // stays unused.
            EXPECT_EQ(rig.reports, (std::vector<std::vector<std::string>>{{"P1", "P2", "P3"}}));
            EXPECT_EQ(rig.falseCalls, 0);
            EXPECT_EQ(journal(), (Labels{"solved"}));
        }
        // Removes the controller and its listeners while the rig they refer to still exists.
        Destroy(host);
        Step();
    }
}

TEST_F(EventControllers, ClickEntriesFireOnTheirOwnPhaseOnly) {
    auto* area = GameObject::Create("Area")->AddComponent<ClickArea>();
    auto* controller = GameObject::Create("Clicks")->AddComponent<ClickEventController>();
    ClickEventInfo release, click, unset;
    // The click entry below keeps the default type, which reacts to the click.
    release.type = ClickType::PressUp;
    release.area = area;
    release.eventInfo = Group("released");
    click.area = area;
    click.eventInfo = Group("clicked");
    // The entry without an area stands in the middle, so the last one shows that binding goes on
    // after it.
    controller->events = {release, unset, click};
    Step();
    EXPECT_TRUE(log.Contains("Clicks有未设置好的点击事件"));

    // The phases are invoked by hand, without a pointer. No entry is set for the press, so nothing
    // may fire here.
    area->pressHandles.Invoke();
    EXPECT_TRUE(journal().empty());
    area->releaseHandles.Invoke();
    area->clickHandles.Invoke();
    EXPECT_EQ(journal(), (Labels{"released", "clicked"}));
}

TEST_F(EventControllers, ToggleFiresItsOnGroupAndItsOffGroupWhenSet) {
    auto* toggle = GameObject::Create("Toggle", nullptr, true)->AddComponent<Toggle>();
    auto* controller = GameObject::Create("Toggles")->AddComponent<ToggleEventController>();
    ToggleEventInfo entry;
    entry.toggle = toggle;
    entry.eventInfo = Group("on");
    entry.offEventInfo = Group("off");
    controller->events.push_back(entry);
    Step();
    // The toggle starts off, so both calls are real changes and each fires its own group.
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_EQ(journal(), (Labels{"on", "off"}));
}

TEST_F(EventControllers, TimerFiresAtOnceThenEveryPeriodWhileActive) {
    auto* host = GameObject::Create("Timer");
    auto* controller = host->AddComponent<AnimTimeEventController>();
    AnimTimeEvent entry;
    entry.deltaTime = 0.5f;
    entry.eventInfo = Group("tick");
    controller->events.push_back(entry);
    // The first tick comes with the start and does not wait for the 0.5 s.
    Step();
    EXPECT_EQ(journal().size(), 1u);
    // Ticks fall at 0, 0.5 and 1.0 s, and the extra 0.02 s makes sure the third one is in.
    StepSeconds(1.02f);
    EXPECT_EQ(journal().size(), 3u);
    host->SetActive(false);
    // Four more periods would fit into these 2 s, but an inactive controller does not tick.
    StepSeconds(2);
    EXPECT_EQ(journal().size(), 3u);
}

// Every controller takes its listeners off its inputs when it is destroyed, and an input that
// went first leaves nothing behind.
TEST_F(EventControllers, DestroyedControllerLeavesNoListenerOnItsInputs) {
    // Hides which input a case uses: the test can ask for its listeners, trigger it and destroy it
    // without knowing its type.
    struct Rig {
        // Whether the input lists anything, listeners of destroyed owners included.
        std::function<bool()> listed;
        // Triggers the input as its own code would, so that a listener left behind would reach the
        // group.
        std::function<void()> fire;
        GameObject* input = nullptr;
    };
    struct Case {
        const char* name;
        // Puts the controller on the given object and fills its entry. Binding follows in the
        // test's first step.
        std::function<Rig(GameObject* controllerObject, EventAbstract* group)> build;
    };
    const Case cases[] = {
        {"button",
         [](GameObject* host, EventAbstract* group) {
             auto* button = GameObject::Create("Button", nullptr, true)->AddComponent<Button>();
             ButtonEventInfo e;
             e.button = button;
             e.eventInfo = group;
             host->AddComponent<ButtonEventController>()->events.push_back(e);
             // Asks the list itself, so an entry whose owner is gone would still count.
             return Rig{[button] { return button->onClick.listeners.HasEntries(); }, [button] { button->onClick.Invoke(); },
                        button->gameObject()};
         }},
        {"click area",
         [](GameObject* host, EventAbstract* group) {
             auto* area = GameObject::Create("Area")->AddComponent<ClickArea>();
             ClickEventInfo e;
             e.area = area;
             e.eventInfo = group;
             host->AddComponent<ClickEventController>()->events.push_back(e);
             return Rig{[area] { return area->clickHandles.listeners.HasEntries(); }, [area] { area->clickHandles.Invoke(); },
                        area->gameObject()};
         }},
        {"toggle",
         [](GameObject* host, EventAbstract* group) {
             auto* toggle = GameObject::Create("Toggle", nullptr, true)->AddComponent<Toggle>();
             ToggleEventInfo e;
             e.toggle = toggle;
             e.eventInfo = group;
             host->AddComponent<ToggleEventController>()->events.push_back(e);
             // Sets the opposite of the current state, so that the call is a change and reaches
             // the listeners.
             return Rig{[toggle] { return toggle->onValueChanged.listeners.HasEntries(); }, [toggle] { toggle->SetIsOn(!toggle->isOn()); },
                        toggle->gameObject()};
         }},
        {"switch",
         [](GameObject* host, EventAbstract* group) {
             auto* sw = GameObject::Create("Switch")->AddComponent<SwitchEvent>();
             SwitchEventInfo e;
             e.switchs = {sw};
             e.eventInfo = group;
             host->AddComponent<MultiSwitchController>()->events.push_back(e);
             // The switch is still off when this is called, so turning it on is a real change.
             return Rig{[sw] { return sw->onSwitchChange.listeners.HasEntries(); }, [sw] { sw->Switch(true); }, sw->gameObject()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the controller first in one pass and the input first in the other.
        for (bool inputFirst : {false, true}) {
            journal().clear();
            auto* host = GameObject::Create("Controller");
            Rig rig = c.build(host, Group("fired"));
            Step();
            // Without this check, an empty list after the destruction would prove nothing, as the
            // controller might not have bound at all.
            ASSERT_TRUE(rig.listed());
            if (inputFirst) {
                // This pass has no expectation of its own: the controller has to go down without
                // touching the input that is gone.
                Destroy(rig.input);
                Step();
                Destroy(host);  // its listeners' input is gone already
                Step();
                // The functions of the rig point at the destroyed input, so the checks below must
                // not run in this pass.
                continue;
            }
            Destroy(host);
            Step();
            EXPECT_FALSE(rig.listed());
            rig.fire();
            // Two steps, because the switch controller checks a frame after the change and would
            // otherwise look silent too early.
            Step(2);
            EXPECT_TRUE(journal().empty());
            Destroy(rig.input);
            Step();
        }
    }
}

// Takes its skeleton from the spine fixture, which provides the world skeleton the test plays on.
class SkeletonControllers : public SpineTest {};

TEST_F(SkeletonControllers, CompletePointFiresOnlyForItsAnimationAndUnbindsWhenDestroyed) {
    // This fixture does not empty the journal itself, so entries of earlier tests have to go here.
    ProbeEvent::Journal().clear();
    // The point sits on the skeleton's own object, while the controller has an object of its own.
    // The controller can then be destroyed without taking the skeleton along.
    auto* point = world->gameObject()->AddComponent<SpineEventPoint>();
    point->type = EventSpine::Complete;
    // Limits the point to this animation, so the end of another one on the same track passes
    // without firing.
    point->animName = "wave";
    auto* host = GameObject::Create("SpineController");
    auto* controller = host->AddComponent<SpineEventController>();
    SpineAnimEvent entry;
    entry.point = point;
    entry.eventInfo = AddProbe(GameObject::Create("Done"), "wave done");
    controller->events.push_back(entry);
    Step();

    world->state()->SetAnimation(1, "rest", false);
    // Long enough for rest to finish, so its end has been reported and turned down by name.
    StepSeconds(1.2f);
    EXPECT_TRUE(ProbeEvent::Journal().empty());
    world->state()->SetAnimation(1, "wave", false);
    StepSeconds(1.2f);
    EXPECT_EQ(ProbeEvent::Journal(), (Labels{"wave done"}));

    Destroy(host);
    Step();
    // The skeleton's list has to be empty although the point still exists on it.
    EXPECT_FALSE(world->state()->OnComplete.HasEntries());
    world->state()->SetAnimation(0, "wave", false);
    StepSeconds(1.2f);
    // Wave has run to its end once more, and the single entry is the one from before the
    // controller went.
    EXPECT_EQ(ProbeEvent::Journal().size(), 1u);
}

}  // namespace
}  // namespace kesh::test

// Placed outside the namespaces with the full name, as the type itself lives in an unnamed one.
KESH_TYPE(kesh::test::SliderProbe) {}
